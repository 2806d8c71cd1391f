/*
 * Answers what a finished page or report holds by walking its lists. Texts must match exactly,
 * while item names match in either case. The pointers that find and named give out lead into the
 * page's own texts, so they hold only while that list stays unchanged.
 */
#include "pageengine/ReportPage.h"

#include <algorithm>

const PageText* ReportPage::find(const QString& text) const
{
    for (const PageText& t : texts) {
        // Compares the whole text, not its fitted lines, so a text that prints cut is still found.
        if (t.text == text) return &t;
    }
    return nullptr;
}

QList<const PageText*> ReportPage::named(const QString& itemName) const
{
    QList<const PageText*> out;
    for (const PageText& t : texts) {
        if (t.name.compare(itemName, Qt::CaseInsensitive) == 0) out.append(&t);
    }
    // The sort is stable: texts with the same top keep the order they were placed in.
    std::stable_sort(out.begin(), out.end(), [](const PageText* a, const PageText* b) { return a->rect.top() < b->rect.top(); });
    return out;
}

QStringList ReportPage::strings() const
{
    QList<const PageText*> order;
    for (const PageText& t : texts) order.append(&t);
    std::stable_sort(order.begin(), order.end(), [](const PageText* a, const PageText* b) {
        // Tops must be equal to count as one line: a text at 301 follows one at 300 even if it
        // stands further left.
        if (a->rect.top() != b->rect.top()) return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    QStringList out;
    for (const PageText* t : order) out.append(t->text);
    return out;
}

namespace {
template <class T>
bool hasNamed(const QList<T>& list, const QString& itemName)
{
    return std::any_of(list.begin(), list.end(), [&](const T& x) { return x.name.compare(itemName, Qt::CaseInsensitive) == 0; });
}
} // namespace

bool ReportPage::hasBox(const QString& itemName) const { return hasNamed(boxes, itemName); }
bool ReportPage::hasLine(const QString& itemName) const { return hasNamed(lines, itemName); }
bool ReportPage::hasImage(const QString& itemName) const { return hasNamed(images, itemName); }

int ReportDocument::pageOf(const QString& text) const
{
    for (int i = 0; i < pages.size(); ++i) {
        if (pages[i].contains(text)) return i;
    }
    return -1;
}

QStringList ReportDocument::strings() const
{
    QStringList out;
    for (const ReportPage& p : pages) out += p.strings();
    return out;
}
