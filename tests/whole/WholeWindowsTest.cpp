// Every registered window, opened in the main window maximized on a screen
// of 1024 x 768, shows its frame, captions and figures whole: the window
// inside the screen, each grid heading at least as wide as its caption in the
// heading's own font (bold, as it is drawn once a row is selected; a heading
// that wraps, as wide as its widest line laid out as it is drawn), each
// label, button and figure box wide enough for its text, each column of
// figures wide enough for its widest figure, and every column in view
// without scrolling sideways. The company's rows have long names and large
// amounts, and the company itself the longest name its settings take, so
// that what a user of a real company sees is what is measured.
//
// A window of its own is measured with the frame a window manager draws
// around it (a title bar of the style's title-bar height, borders of its
// frame width): the offscreen screen draws none. Each window opens in front
// of the window it was opened from, and, once open and left alone, rests.

#include "app/Registrations.h"
#include "cashbank/AllocationGrid.h"
#include "cashbank/AllocationModel.h"
#include "cashbank/CashBankVoucherForm.h"
#include "cashbank/PendingInvoicePicker.h"
#include "common/controls/DateTyping.h"
#include "common/controls/FigureWidth.h"
#include "common/controls/WholeCellText.h"
#include "common/documents/DocumentEntryForm.h"
#include "common/documents/FindDocumentForm.h"
#include "common/documents/ItemLineGrid.h"
#include "common/documents/PettyLineGrid.h"
#include "common/controls/InputRefusal.h"
#include "common/controls/ShortenedLabel.h"
#include "common/session/Messages.h"
#include "core/documents/EditableLineModel.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/Sql.h"
#include "frame/BusinessInfo.h"
#include "frame/LoginService.h"
#include "frame/MainMenus.h"
#include "frame/MainWindow.h"
#include "frame/Navigation.h"
#include "inventory/ModifyInventory.h"
#include "inventory/SearchItem.h"
#include "support/Builders.h"
#include "support/GermanDesktop.h"
#include "support/TempCompany.h"
#include "support/WidestContent.h"
#include "support/Widgets.h"
#include "sales/SaleInvoicesSimple.h"
#include "statements/AccBalances.h"
#include "statements/PartyBalances.h"
#include "years/OpeningBalancesAcc.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleHints>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QWindow>

#include <map>

namespace {

// Answers every box No (or with nothing) and keeps what it showed: a window
// may ask or tell something as it opens on a small company; what it says is
// not what this test looks at.
class QuietMessages : public Messages {
public:
    void information(const QString& text, const QString&) override { shown << text; }
    void plain(const QString& text) override { shown << text; }
    bool question(const QString& text, const QString&) override
    {
        shown << text;
        return false;
    }
    QString typedWord(const QString& prompt, const QString&) override
    {
        shown << prompt;
        return {};
    }
    QStringList shown;
};

// Windows the check leaves out, each with its reason.
const std::map<QString, QString>& exceptions()
{
    static const std::map<QString, QString> list = {
        {QStringLiteral("ReportViewer"), QStringLiteral("the print preview: pages are drawn, not laid out as controls")},
        {QStringLiteral("frmReport"), QStringLiteral("the template preview shows a template's pages, drawn as designed")},
    };
    return list;
}

// Controls the check leaves out, as "window/control", each with its reason.
const std::map<QString, QString>& controlExceptions()
{
    static const std::map<QString, QString> list = {
        {QStringLiteral("Navigation/Command1"),
         QStringLiteral("the corner button of 135 x 210 twips is clicked, not read: it has no caption a user is meant to see")},
    };
    return list;
}

const QRegularExpression& figurePattern()
{
    // Amounts, quantities, numbers, dates and times as the grids and boxes
    // show them; a balance with its side ("12.50 Credit", "7.00  Debit").
    static const QRegularExpression re(QStringLiteral(
        R"(^\(?-?[0-9][0-9,]*(\.[0-9]+)?\)?( +(Debit|Credit))?$|^[0-9]{1,2}[-/][0-9]{1,2}[-/][0-9]{2,4}( [0-9]{1,2}:[0-9]{2}(:[0-9]{2})?)?$)"));
    return re;
}

QString plainText(const QString& text, Qt::TextFormat format)
{
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument doc;
        doc.setHtml(text);
        return doc.toPlainText();
    }
    return text;
}

QString withoutMnemonic(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// A report window shows what it found: its "Display" button pressed, where
// it has one, and the events it posts run.
void pressDisplay(QWidget* w)
{
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (withoutMnemonic(b->text()) == QStringLiteral("Display") && b->isVisible() && b->isEnabled()) {
            b->click();
            ui::settle();
            break;
        }
    }
    ui::settle();
}

int widestLine(const QFontMetrics& fm, const QString& text)
{
    int w = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

QString nameOf(const QWidget* w)
{
    QString name = w->objectName();
    if (name.isEmpty()) name = QString::fromLatin1(w->metaObject()->className());
    return name;
}

class Audit {
public:
    Audit(const QString& window, QStringList& findings)
        : m_window(window)
        , m_findings(findings)
    {
    }

    void fail(const QWidget* control, const QString& text, const QString& why)
    {
        if (controlExceptions().count(m_window + QLatin1Char('/') + control->objectName())) return;
        m_findings << QStringLiteral("%1 | %2 | \"%3\" | %4").arg(m_window, nameOf(control), text, why);
    }

    // The controls of a window (nested containers included, other windows
    // and the inner parts of composite controls excluded).
    static void controls(QWidget* parent, QList<QWidget*>& out)
    {
        for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->isWindow() || !w->isVisible()) continue;
            out << w;
            if (qobject_cast<QAbstractItemView*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w)
                || qobject_cast<QComboBox*>(w))
                continue;
            controls(w, out);
        }
    }

    // The window as a window manager frames it: at least a title bar of the
    // style's title-bar height above it and borders of the style's frame
    // width around it.
    static QRect framed(const QWidget* top)
    {
        const QStyle* st = top->style();
        const int title = st->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, top);
        const int border = st->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, top);
        const QRect inner = top->geometry();
        const QRect outer = top->frameGeometry();
        return outer.united(inner.adjusted(-border, -title, border, border));
    }

    void frame(QWidget* top, const QRect& screen)
    {
        const QRect r = top->isWindow() ? framed(top) : QRect(top->mapToGlobal(QPoint(0, 0)), top->size());
        if (!screen.contains(r))
            fail(top, top->windowTitle(),
                 QStringLiteral("window %1,%2 %3x%4 with its title bar runs past the screen").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
    }

    // A control as tall as it needs: options, buttons and boxes are not
    // squashed to make room for others.
    void whole(QWidget* w, const QString& text)
    {
        const int need = w->minimumSizeHint().height();
        if (w->height() < need) fail(w, text, QStringLiteral("squashed to %1 px high, needs %2").arg(w->height()).arg(need));
    }

    // A control must lie within what its window and the screen show.
    void inView(QWidget* w, const QRect& shown)
    {
        if (qobject_cast<QMdiSubWindow*>(w) || w->size().isEmpty()) return;
        const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
        if (!shown.contains(r)) {
            QString text;
            if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
            fail(w, text,
                 QStringLiteral("lies at %1,%2 %3x%4, beyond the shown %5,%6 %7x%8")
                     .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                     .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height()));
        }
    }

    void label(QLabel* l)
    {
        if (l->text().isEmpty() || l->hasScaledContents()) return;
        const QString text = plainText(l->text(), l->textFormat());
        const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const QFontMetrics fm(l->font());
        if (l->wordWrap()) {
            const int need = l->heightForWidth(l->width());
            if (need > l->height()) fail(l, text, QStringLiteral("needs %1 px high, has %2").arg(need).arg(l->height()));
            return;
        }
        const int need = widestLine(fm, text) + std::max(0, l->indent());
        // A label for a text longer than any window (a company's name)
        // gives way, cut short, and shows the text whole on hover.
        if (need > room.width() && !qobject_cast<ShortenedLabel*>(l))
            fail(l, text, QStringLiteral("needs %1 px, has %2").arg(need).arg(room.width()));
        const int lines = text.count(QLatin1Char('\n')) + 1;
        const int high = fm.height() + (lines - 1) * fm.lineSpacing();
        if (high > room.height() + 2) fail(l, text, QStringLiteral("needs %1 px high, has %2").arg(high).arg(room.height()));
    }

    void button(QAbstractButton* b)
    {
        const QString text = withoutMnemonic(b->text());
        if (text.isEmpty()) return;
        const QFontMetrics fm(b->font());
        QStyle* st = b->style();
        int need = widestLine(fm, text);
        if (!b->icon().isNull()) need += b->iconSize().width() + 4;
        if (qobject_cast<QCheckBox*>(b))
            need += st->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) + st->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
        else if (qobject_cast<QRadioButton*>(b))
            need += st->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b)
                    + st->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
        else
            need += 2 * st->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        if (need > b->width()) fail(b, text, QStringLiteral("needs %1 px, has %2").arg(need).arg(b->width()));
    }

    void groupBox(QGroupBox* g)
    {
        if (g->title().isEmpty()) return;
        const QString text = withoutMnemonic(g->title());
        const int need = QFontMetrics(g->font()).horizontalAdvance(text) + 12;
        if (need > g->width()) fail(g, text, QStringLiteral("title needs %1 px, has %2").arg(need).arg(g->width()));
    }

    // A box showing a figure (totals, balances) shows all of it.
    void figureBox(QLineEdit* e)
    {
        const QString text = e->text().trimmed();
        if (text.isEmpty() || !figurePattern().match(text).hasMatch()) return;
        const QMargins m = e->textMargins();
        const int need = QFontMetrics(e->font()).horizontalAdvance(text) + m.left() + m.right() + (e->hasFrame() ? 8 : 4);
        if (need > e->width()) fail(e, text, QStringLiteral("needs %1 px, has %2").arg(need).arg(e->width()));
        // Nor does a control drawn over it hide part of it (a later sibling
        // is drawn on top).
        if (QWidget* parent = e->parentWidget()) {
            bool above = false;
            for (QObject* o : parent->children()) {
                if (o == e) {
                    above = true;
                    continue;
                }
                auto* s = qobject_cast<QWidget*>(o);
                if (!above || !s || s->isWindow() || !s->isVisible()) continue;
                const QRect over = s->geometry().intersected(e->geometry());
                if (!over.isEmpty())
                    fail(e, text, QStringLiteral("%1 covers %2 px of its right").arg(nameOf(s)).arg(over.width()));
            }
        }
    }

    void grid(QTableView* v)
    {
        QAbstractItemModel* model = v->model();
        if (!model) return;
        QHeaderView* head = v->horizontalHeader();
        const QString grid = nameOf(v);
        int right = 0;
        int lastShown = -1;
        for (int c = 0; c < model->columnCount(); ++c) {
            if (v->isColumnHidden(c) || v->columnWidth(c) <= 0) continue;
            const int width = v->columnWidth(c);
            right = std::max(right, head->sectionPosition(c) + width);
            lastShown = c;
            if (!head->isHidden()) {
                const QString caption = model->headerData(c, Qt::Horizontal).toString();
                QFont f = head->font();
                const QVariant own = model->headerData(c, Qt::Horizontal, Qt::FontRole);
                if (own.isValid()) f = own.value<QFont>();
                // A heading over a selected row is drawn bold.
                if (head->highlightSections()) f.setBold(true);
                const int margin = head->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, head);
                QVariant align = model->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole);
                const int alignment = align.isValid() ? align.toInt() : int(head->defaultAlignment());
                const bool wraps = alignment & Qt::TextWordWrap;
                // The sort mark takes its room beside the caption.
                const int mark = head->isSortIndicatorShown() && head->sortIndicatorSection() == c
                                     ? head->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, head) + margin
                                     : 0;
                int need = 0;
                if (wraps) {
                    // A wrapping heading is laid out as it is drawn: broken
                    // at its blanks into lines of the heading's width, its
                    // leading blanks kept with the first word. A line wider
                    // than that (a word too wide, or the blanks before it)
                    // runs past the heading's edge and is cut there.
                    const QRect r = QFontMetrics(f).boundingRect(QRect(0, 0, std::max(1, width - 2 * margin - mark), 1000),
                                                                 Qt::TextWordWrap | Qt::AlignCenter, caption);
                    need = r.width() + 2 * margin + mark;
                    if (r.height() > head->height())
                        fail(v, caption, QStringLiteral("%1 heading wraps to %2 px, is %3 px high").arg(grid).arg(r.height()).arg(head->height()));
                } else {
                    // Drawn as it stands, leading blanks included.
                    need = widestLine(QFontMetrics(f), caption) + 2 * margin + mark;
                }
                if (!caption.trimmed().isEmpty() && need > width)
                    fail(v, caption, QStringLiteral("%1 heading of column %2 needs %3 px, has %4").arg(grid).arg(c).arg(need).arg(width));
                const int lines = caption.trimmed().count(QLatin1Char('\n')) + 1;
                if (lines > 1 && head->height() < lines * QFontMetrics(f).lineSpacing())
                    fail(v, caption, QStringLiteral("%1 heading is %2 px high for %3 lines").arg(grid).arg(head->height()).arg(lines));
            }
            // The widest figure of the column.
            const int margin = 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1);
            QString widest;
            int widestPx = 0;
            for (int r = 0; r < std::min(model->rowCount(), 300); ++r) {
                const QModelIndex i = model->index(r, c);
                const QString text = i.data(Qt::DisplayRole).toString().trimmed();
                if (text.isEmpty() || !figurePattern().match(text).hasMatch()) continue;
                QFont f = v->font();
                const QVariant own = i.data(Qt::FontRole);
                if (own.isValid()) f = own.value<QFont>();
                const int px = QFontMetrics(f).horizontalAdvance(text) + margin;
                if (px > widestPx) {
                    widestPx = px;
                    widest = text;
                }
            }
            if (widestPx > width)
                fail(v, widest, QStringLiteral("%1 column %2 (%3) needs %4 px, has %5")
                                    .arg(grid).arg(c).arg(model->headerData(c, Qt::Horizontal).toString()).arg(widestPx).arg(width));
        }
        if (lastShown >= 0 && right > v->viewport()->width() + 1)
            fail(v, model->headerData(lastShown, Qt::Horizontal).toString(),
                 QStringLiteral("%1 columns run to %2 px, past the grid's %3 px").arg(grid).arg(right).arg(v->viewport()->width()));
    }

    void all(QWidget* window, QWidget* top, const QRect& screen, const QRect& shown)
    {
        frame(top, screen);
        QList<QWidget*> list;
        controls(window, list);
        for (QWidget* w : std::as_const(list)) {
            // Controls inside a scrolled area are reached by scrolling.
            bool scrolled = false;
            for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
                if (qobject_cast<QAbstractScrollArea*>(p)) scrolled = true;
            if (scrolled) continue;
            inView(w, shown);
            if (auto* l = qobject_cast<QLabel*>(w)) label(l);
            else if (auto* b = qobject_cast<QAbstractButton*>(w)) button(b);
            else if (auto* g = qobject_cast<QGroupBox*>(w)) groupBox(g);
            else if (auto* e = qobject_cast<QLineEdit*>(w)) figureBox(e);
            else if (auto* v = qobject_cast<QTableView*>(w)) grid(v);
            if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))
                whole(w, qobject_cast<QAbstractButton*>(w) ? withoutMnemonic(static_cast<QAbstractButton*>(w)->text()) : QString());
        }
    }

private:
    QString m_window;
    QStringList& m_findings;
};

class WholeWindows : public ::testing::Test {
protected:
    TempCompany company;
    QuietMessages messages;
    std::unique_ptr<MainWindow> main;

    void TearDown() override
    {
        main.reset();
        ui::settle();
    }

    // A small company whose names are long and whose amounts are large.
    void fill()
    {
        const QSqlDatabase db = company.db();
        // The company's name as long as a text of the company row holds, in
        // wide letters: wider than the screen, saved as the company
        // settings save it.
        const SettingsRow read = BusinessInfo::read(db);
        BusinessInfo info = BusinessInfo::of(read);
        info.name = widest::words(255);
        info.save(db, read);
        const QDate start = build::yearStart(db);
        const QDate day = start.addDays(20);
        build::customer(db, build::Customer{12001002, QStringLiteral("Harbourside Wholesale Provisions and General Trading Company"),
                                            Amount::fromUnits(900000000), QStringLiteral("Unit 1204, Commerce Tower, Eastern Industrial Road"),
                                            QStringLiteral("+971 4 555 0199"), QStringLiteral("60 days"), QStringLiteral("100234567800003"), 0});
        build::supplier(db, build::Customer{21001002, QStringLiteral("Northern Mill Supplies and Engineering Services Limited"),
                                            Amount(), QStringLiteral("Plot 77, Riverside Works"), QStringLiteral("+971 6 555 0144"),
                                            QStringLiteral("30 days"), QStringLiteral("100987654300003"), 0});
        build::item(db, QStringLiteral("ITEM000001"), QStringLiteral("Stainless Steel Industrial Fastener Assortment, Large Case"),
                    QStringLiteral("GEN"), QStringLiteral("GEN01"), true, Amount::fromCents(123456789));
        build::item(db, QStringLiteral("ITEM000002"), QStringLiteral("Galvanised Roofing Sheet 0.5 mm x 1220 mm x 3000 mm Blue"));
        build::sellingPrice(db, QStringLiteral("ITEM000001"), Amount::fromCents(987654321));
        build::purchasePrice(db, QStringLiteral("ITEM000001"), Amount::fromCents(876543210));

        const Amount big = Amount::fromCents(98765432110); // 987,654,321.10
        for (int n = 0; n < 3; ++n) {
            build::Document sale;
            sale.type = TranSaleInvoice;
            sale.docNo = 100001 + n;
            sale.date = day.addDays(-40 * n);
            sale.partyCode2 = 12001002;
            sale.total = big;
            sale.invLedger = true;
            sale.text1 = QStringLiteral("Harbourside Wholesale Provisions and General Trading Company");
            sale.stock = {build::StockLine{QStringLiteral("ITEM000001"), std::nullopt, Amount::fromUnits(100000), big, 1, QString(),
                                           Amount::fromCents(987654321), Amount(), QStringLiteral("Cartons")}};
            sale.postings = {{12001002, big, std::nullopt}, {AccSales, std::nullopt, big}};
            const qint64 t = build::document(db, sale);
            build::openItemRow(db, build::OpenItemRow{t, sale.docNo, QString(), sale.date, 12001002, TranSaleInvoice, big, Amount(),
                                                      Amount(), Amount(), Amount(), Amount(), 1, sale.docNo, sale.date, Amount()});

            build::Document bill;
            bill.type = TranPurchaseBill;
            bill.docNo = 200001 + n;
            bill.date = day.addDays(-40 * n);
            bill.partyCode2 = 21001002;
            bill.total = big;
            bill.invLedger = true;
            bill.d1 = QStringLiteral("NMS/2026/000123");
            bill.text1 = QStringLiteral("Northern Mill Supplies and Engineering Services Limited");
            bill.stock = {build::StockLine{QStringLiteral("ITEM000001"), Amount::fromUnits(100000), std::nullopt, big, 1, QString(),
                                           Amount::fromCents(987654321), Amount(), QStringLiteral("Cartons")}};
            bill.postings = {{AccPurchases, big, std::nullopt}, {21001002, std::nullopt, big}};
            const qint64 b = build::document(db, bill);
            build::openItemRow(db, build::OpenItemRow{b, bill.docNo, QStringLiteral("NMS/2026/000123"), bill.date, 21001002,
                                                      TranPurchaseBill, big, Amount(), Amount(), Amount(), Amount(), Amount(), 1,
                                                      bill.docNo, bill.date, Amount()},
                               true);
        }
    }

    MainWindow& start()
    {
        fill();
        main = std::make_unique<MainWindow>(messages, company.folder());
        main->endProgram = [] {};
        main->host().setModalRunner([](QWidget* w) { w->show(); });
        registerAllWindows(main->host());
        LoginService::fillContext(main->context(), company.db(), 1, QStringLiteral("Administrator"), 1);
        main->load();
        main->showFullScreenArea();
        ui::settle();
        // Lists behind the code boxes load a moment after the load.
        ui::waitFor([this] { return main->context().AccListRst.isOpen() && main->context().InvListRst.isOpen(); });
        return *main;
    }

    // How the menus open each window; a window opened from inside another
    // (find windows, pickers, settings) comes up as a window of its own.
    static OpenMode menuMode(const QString& name)
    {
        static const QHash<QString, OpenMode> modes = [] {
            QHash<QString, OpenMode> m;
            for (const MainMenus::Group& g : MainMenus::groups())
                for (const MainMenus::Entry& e : g.entries)
                    if (e.action == MainMenus::Action::Open && !e.window.isEmpty()) m.insert(e.window, e.mode);
            return m;
        }();
        return modes.value(name, OpenMode::Modal);
    }

    // The window as the user sees it: its sub-window in the main window, or
    // the window of its own.
    static QWidget* topOf(QWidget* w)
    {
        auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        return sub ? static_cast<QWidget*>(sub) : w->window();
    }

    void closeWindow(const QString& name, QWidget* w)
    {
        QWidget* top = topOf(w);
        main->host().close(name);
        if (main->host().find(name)) delete top;
        ui::settle();
    }

    // Where a window opened from the main window's menus stands: in front,
    // with the keyboard, and (a window of its own) kept in front of the main
    // window by the window manager. Empty when it does.
    QString inFront(QWidget* w)
    {
        QWidget* top = topOf(w);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(top)) {
            if (main->mdiArea()->activeSubWindow() != sub) return QStringLiteral("is not the active child window");
            return {};
        }
        if (!ui::waitFor([top] { return QApplication::activeWindow() == top; }))
            return QStringLiteral("is not the active window (%1 is)")
                .arg(QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : QStringLiteral("none"));
        // A window manager keeps a dialog in front of the window it belongs
        // to; a window of plain type it lets go behind.
        const QWindow* handle = top->windowHandle();
        if (!handle || handle->transientParent() != main->windowHandle() || top->windowType() != Qt::Dialog)
            return QStringLiteral("is not kept in front of the main window");
        return {};
    }
};

} // namespace

TEST_F(WholeWindows, EveryWindowShowsItsCaptionsAndFiguresWholeAt1024x768)
{
    MainWindow& p = start();
    const QRect screen = p.screen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(1024, 768));

    QStringList findings;
    int audited = 0;
    for (const QString& name : p.host().names()) {
        if (exceptions().count(name)) continue;
        QWidget* w = p.host().open(name, menuMode(name));
        ui::settle();
        if (!w) {
            findings << QStringLiteral("%1 | - | - | did not open (%2)").arg(name, messages.shown.join(QStringLiteral("; ")));
            messages.shown.clear();
            continue;
        }
        if (const QString where = inFront(w); !where.isEmpty()) findings << QStringLiteral("%1 | - | - | %2").arg(name, where);
        // A report shows what it found.
        pressDisplay(w);
        // The main window stays on the screen whatever window it holds: a
        // window manager gives it no less than its least size.
        const QSize least = p.minimumSize().expandedTo(p.minimumSizeHint());
        if (!screen.contains(p.geometry()) || least.width() > screen.width() || least.height() > screen.height())
            findings << QStringLiteral("%1 | MainWindow | - | the main window is %2,%3 %4x%5, at least %6x%7, with it")
                            .arg(name).arg(p.x()).arg(p.y()).arg(p.width()).arg(p.height()).arg(least.width()).arg(least.height());
        auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        QWidget* top = sub ? static_cast<QWidget*>(sub) : w->window();
        QRect shown = screen;
        if (sub) {
            const QWidget* area = p.mdiArea()->viewport();
            shown = shown.intersected(QRect(area->mapToGlobal(QPoint(0, 0)), area->size()));
        }
        shown = shown.intersected(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
        Audit(name, findings).all(w, top, sub ? QRect(p.mdiArea()->viewport()->mapToGlobal(QPoint(0, 0)), p.mdiArea()->viewport()->size()) : screen, shown);
        ++audited;
        messages.shown.clear();
        closeWindow(name, w);
    }
    // The status bar's texts show on the screen.
    Audit status(QStringLiteral("MainWindow"), findings);
    for (QLabel* panel : {p.Panel1, p.Panel2}) {
        status.inView(panel, screen);
        status.label(panel);
    }
    EXPECT_GT(audited, 100);
    EXPECT_TRUE(findings.isEmpty()) << findings.size() << " findings:\n" << findings.join(QLatin1Char('\n')).toStdString();
}

TEST_F(WholeWindows, ChartOfInventoryStaysWholeAndInsideTheScreenAsASubCategoryIsPicked)
{
    // The lowest category has no sub-category yet: the window opens with its
    // item frame shut, and the user then picks a category that has one.
    build::category(company.db(), QStringLiteral("ACC"), QStringLiteral("Accessories"));
    MainWindow& p = start();
    const QRect screen = p.screen()->availableGeometry();
    auto* w = qobject_cast<ModifyInventory*>(p.host().open(WindowNames::ModifyInventory, menuMode(WindowNames::ModifyInventory)));
    ASSERT_NE(w, nullptr);
    ui::settle();
    ASSERT_FALSE(w->L3Frame->isEnabled());
    QStringList findings;
    const auto audit = [&] {
        Audit(QStringLiteral("ModifyInventory"), findings).all(w, w, screen, screen.intersected(w->geometry()));
    };
    audit();
    const QSize shut = w->frameGeometry().size();

    ui::pickText(w, QStringLiteral("L1List"), QStringLiteral("GEN"));
    ui::settle();
    ASSERT_TRUE(w->L3Frame->isEnabled());
    ASSERT_TRUE(w->SCFrame->isVisible());
    audit();
    // The window keeps its size: the hint's line was kept for it.
    EXPECT_EQ(w->frameGeometry().size(), shut);
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
}

TEST_F(WholeWindows, AnItemChosenInTheWelcomeSearchShowsTheGoodsWindowInFrontWithTheKeyboard)
{
    MainWindow& p = start();
    auto* nav = qobject_cast<Navigation*>(p.host().find(QStringLiteral("Navigation")));
    ASSERT_NE(nav, nullptr);
    ASSERT_TRUE(ui::waitFor([&p] { return p.isActiveWindow(); }));
    nav->SearchBox->setFocus();
    ui::keys(nav->SearchBox, QStringLiteral("ITEM000001"));
    ui::key(nav->SearchBox, Qt::Key_Return);
    ui::settle();
    auto* goods = qobject_cast<ModifyInventory*>(p.host().find(WindowNames::ModifyInventory));
    QPointer<SearchItem> search = qobject_cast<SearchItem*>(p.host().find(SearchItem::WindowName));
    ASSERT_NE(goods, nullptr);
    ASSERT_NE(search, nullptr);
    // The search stands in front of the main window, where it was opened.
    ASSERT_TRUE(ui::waitFor([search] { return QApplication::activeWindow() == search.data(); }));
    EXPECT_EQ(search->windowHandle()->transientParent(), p.windowHandle());

    search->ItemGrid->setFocus();
    ui::key(search->ItemGrid, Qt::Key_Return);
    ui::settle();
    // The search has closed (and gone).
    EXPECT_TRUE(search.isNull() || !search->isVisible());
    EXPECT_EQ(inFront(goods), QString());
    EXPECT_EQ(ui::focusedName(), QStringLiteral("L3List"));
    EXPECT_EQ(goods->InvTxt[0]->text(), QStringLiteral("ITEM000001"));
    QStringList findings;
    Audit(WindowNames::ModifyInventory, findings).frame(goods, p.screen()->availableGeometry());
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
}

// The pickers of open items, listing a party's invoices (bills) of large
// amounts, show every heading whole, a heading that wraps as well (its
// leading blanks stay with its first word), every figure whole and every
// column in view.
TEST_F(WholeWindows, ThePendingItemPickersShowEveryHeadingAndFigureWhole)
{
    MainWindow& p = start();
    const QRect screen = p.screen()->availableGeometry();
    const struct {
        QString voucher;
        qint64 party;
        QString picker;
    } cases[] = {
        {WindowNames::CashReceipts, 12001002, PendingInvoicePicker::InvoicesName},
        {WindowNames::BankPayments, 21001002, PendingInvoicePicker::BillsName},
    };
    QStringList findings;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picker.toStdString());
        auto* w = qobject_cast<CashBankVoucherForm*>(p.host().open(c.voucher, menuMode(c.voucher)));
        ASSERT_NE(w, nullptr);
        ui::settle();
        w->PartyCode->setFocus(Qt::TabFocusReason);
        w->PartyCode->selectAll();
        QTest::keyClicks(w->PartyCode, QString::number(c.party));
        ui::leave(w->PartyCode);
        w->AgingGrid->setFocus();
        w->AgingGrid->setCurrentIndex(w->AgingGrid->model()->index(0, AllocationModel::ColInvoice));
        ui::key(w->AgingGrid, Qt::Key_F4);
        ui::settle();
        auto* picker = qobject_cast<PendingInvoicePicker*>(p.host().find(c.picker));
        ASSERT_NE(picker, nullptr);
        ASSERT_EQ(ui::rowCount(picker->InvoicesGrid), 3);
        Audit(c.picker, findings).all(picker, picker, screen, screen.intersected(picker->geometry()));
        // A cell its column cuts short (a kind, a supplier's number) shows
        // whole on hover.
        QTableView* grid = picker->InvoicesGrid;
        for (int r = 0; r < ui::rowCount(grid); ++r)
            for (int col = 0; col < grid->model()->columnCount(); ++col)
                if (WholeCellText::isCut(grid, grid->model()->index(r, col)))
                    EXPECT_EQ(ui::tipAt(grid, r, col), ui::cell(grid, r, col));
        closeWindow(c.picker, picker);
        closeWindow(c.voucher, w);
    }
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
}

// The stock panel beside a sale invoice's item list, over the purchases of
// a customer whose name is as long as a name can be, of an item whose
// category, sub-category and description are too: the panel stays inside
// the window with the history's headings and figures whole and in view; the
// names give way, cut short, and show whole on hover.
TEST_F(WholeWindows, TheStockPanelKeepsItsFiguresInViewBesideTheLongestNames)
{
    const QSqlDatabase db = company.db();
    const QString name = widest::words(255);
    build::customer(db, build::Customer{12001003, name, Amount(), QString(), QString(), QString(), QString(), 0});
    build::category(db, QStringLiteral("WIDE"), widest::words(255));
    build::subCategory(db, QStringLiteral("WIDE1"), widest::words(100), QStringLiteral("WIDE"));
    build::item(db, QStringLiteral("WIDE000001"), widest::words(255), QStringLiteral("WIDE"), QStringLiteral("WIDE1"));
    Sql(db, QStringLiteral("UPDATE StockLevel3 SET Description = :d WHERE ItemCode = 'WIDE000001'"))
        .bind(QStringLiteral(":d"), widest::words(255))
        .exec();
    for (int n = 0; n < 4; ++n) {
        build::Document sale;
        sale.type = TranSaleInvoice;
        sale.docNo = 300001 + n;
        sale.date = build::yearStart(db).addDays(5 + n);
        sale.partyCode2 = 12001003;
        sale.total = widest::RowAmount;
        sale.text1 = name;
        sale.stock = {build::StockLine{QStringLiteral("WIDE000001"), std::nullopt, widest::Price, widest::RowAmount, 1, QString(),
                                       widest::Price, Amount(), QStringLiteral("Cartons")}};
        build::document(db, sale);
    }
    MainWindow& p = start();
    auto* w = qobject_cast<SaleInvoicesSimple*>(p.host().open(WindowNames::SaleInvoicesSimple, menuMode(WindowNames::SaleInvoicesSimple)));
    ASSERT_NE(w, nullptr);
    ui::settle();
    w->PartyCodeTxt->setFocus(Qt::TabFocusReason);
    w->PartyCodeTxt->selectAll();
    QTest::keyClicks(w->PartyCodeTxt, QStringLiteral("12001003"));
    ui::leave(w->PartyCodeTxt);
    ui::typeInGrid(w->Grid, 0, ItemLineModel::ColItemCode, QStringLiteral("WIDE"), false);
    ui::settle();
    QFrame* panel = w->Grid->stockPanel();
    ASSERT_TRUE(panel->isVisible());
    auto* history = panel->findChild<QTableView*>(QStringLiteral("DetailGrid"));
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(ui::rowCount(history), 4);
    ASSERT_EQ(ui::cell(history, 0, 2), name);

    QStringList findings;
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    const QWidget* area = p.mdiArea()->viewport();
    const QRect room(area->mapToGlobal(QPoint(0, 0)), area->size());
    const QRect shown = room.intersected(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
    Audit audit(WindowNames::SaleInvoicesSimple, findings);
    audit.inView(panel, shown);
    audit.all(panel, sub, room, shown);
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ui::tipAt(history, 0, 2), name);
}

// A cell's note stays with its cell as the user drags the window about,
// and goes with the window.
TEST_F(WholeWindows, ACellsNoteFollowsItsCellAsTheWindowMoves)
{
    MainWindow& p = start();
    auto* w = qobject_cast<OpeningBalancesAcc*>(p.host().open(WindowNames::OpeningBalancesAcc, menuMode(WindowNames::OpeningBalancesAcc)));
    ASSERT_NE(w, nullptr);
    ui::settle();
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    ASSERT_FALSE(sub->isMaximized());
    ui::typeCell(w->Grid, 0, PettyLineModel::ColAccCode, QStringLiteral("zzz"));
    ASSERT_EQ(shownInputRefusal(w), QStringLiteral("Account Code: no account has the code \"zzz\"."));
    QPointer<QLabel> note;
    for (QLabel* l : p.findChildren<QLabel*>(QStringLiteral("InputRefusal")))
        if (l->isVisible()) note = l;
    ASSERT_FALSE(note.isNull());
    // Where the note stands from the cell it speaks of.
    const QRect cell = w->Grid->visualRect(w->Grid->lines()->index(0, PettyLineModel::ColAccCode));
    const auto fromCell = [&] { return note->mapToGlobal(QPoint(0, 0)) - w->Grid->viewport()->mapToGlobal(cell.bottomLeft()); };
    const QPoint placed = fromCell();

    sub->move(sub->pos() + QPoint(40, 25));
    ui::settle();
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(fromCell(), placed);
    sub->move(sub->pos() - QPoint(30, 10));
    ui::settle();
    EXPECT_EQ(fromCell(), placed);

    // The window closed: its note goes with it.
    closeWindow(WindowNames::OpeningBalancesAcc, w);
    EXPECT_TRUE(note.isNull() || !note->isVisible());
}

namespace {

// Counts what a window does while nothing changes: resizes, repaints and
// layout passes, anywhere in the program.
class WorkCount : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Paint:
        case QEvent::LayoutRequest:
        case QEvent::UpdateRequest:
            ++counts[QStringLiteral("%1 %2 (%3)")
                         .arg(QString::fromLatin1(watched->metaObject()->className()), watched->objectName())
                         .arg(int(event->type()))];
            last.start();
            break;
        default:
            break;
        }
        return false;
    }
    QString report() const
    {
        QStringList out;
        for (auto it = counts.begin(); it != counts.end(); ++it) out << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
        return out.join(QStringLiteral(", "));
    }
    QHash<QString, int> counts;
    QElapsedTimer last;
};

// The registered windows in shares, so that each share stays well within
// the time one test is given.
constexpr int IdleShares = 6;

// The program's one-shot timers that the window just closed armed (the
// welcome window's refresh, the list reloads) run now, not in the next
// window's idle second.
void runArmedTimers(LoginContext& ctx)
{
    for (QTimer* t : {&ctx.AccTimer, &ctx.InvTimer, &ctx.CostTimer, &ctx.TodayTimer}) {
        if (!t->isActive()) continue;
        const int ms = t->interval();
        t->start(0);
        ui::waitFor([t] { return !t->isActive(); });
        t->setInterval(ms);
    }
}

class IdleWindows : public WholeWindows, public ::testing::WithParamInterface<int> {};

} // namespace

TEST_P(IdleWindows, AWindowLeftAloneNeitherResizesNorRepaints)
{
    MainWindow& p = start();
    // A blinking text cursor repaints its box: not the work looked for.
    QStyleHints* hints = QGuiApplication::styleHints();
    const int flash = hints->cursorFlashTime();
    hints->setCursorFlashTime(0);
    WorkCount work;
    qApp->installEventFilter(&work);
    // The welcome window's first refresh.
    runArmedTimers(p.context());

    QStringList busy;
    const QStringList names = p.host().names();
    int share = 0;
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names.at(i);
        if (exceptions().count(name) || i % IdleShares != GetParam()) continue;
        ++share;
        QWidget* w = p.host().open(name, menuMode(name));
        if (!w) {
            busy << QStringLiteral("%1: did not open").arg(name);
            continue;
        }
        // Settled: a moment in which nothing more is resized or painted
        // (a window that never rests never gets there).
        work.last.start();
        ui::waitFor([&work] { return work.last.elapsed() >= 300; }, 2000);
        work.counts.clear();
        QTest::qWait(1000);
        if (!work.counts.isEmpty()) busy << QStringLiteral("%1: %2").arg(name, work.report());
        closeWindow(name, w);
        runArmedTimers(p.context());
    }
    qApp->removeEventFilter(&work);
    hints->setCursorFlashTime(flash);
    EXPECT_GT(share, 15);
    EXPECT_TRUE(busy.isEmpty()) << busy.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shares, IdleWindows, ::testing::Range(0, IdleShares));

namespace {

// The registered windows in shares for the date boxes' table.
constexpr int DateShares = 4;

// What one typed form must give in a date box or cell: the date, or the
// refusal (when the date is none, or outside the years it takes).
struct Form {
    QString typed;
    QDate date;
    QString refusal;
};

// The forms over a year, for a box or cell that takes the dates
// between first and last and writes them in format.
QList<Form> dateForms(const QDate& first, const QDate& last, const QString& format, int year)
{
    const QString y = QString::number(year);
    const int leap = year - year % 4;
    QList<Form> list = {
        {QStringLiteral("3112") + y, QDate(year, 12, 31), {}},
        {QStringLiteral("1512") + y.right(2), QDate(2000 + year % 100, 12, 15), {}},
        {QStringLiteral("31/10/") + y, QDate(year, 10, 31), {}},
        {QStringLiteral("05-10-") + y, QDate(year, 10, 5), {}},
        {QStringLiteral("30.04.") + y, QDate(year, 4, 30), {}},
        {QStringLiteral("31/01/") + y.right(2), QDate(2000 + year % 100, 1, 31), {}},
        {QStringLiteral("2902") + QString::number(leap), QDate(leap, 2, 29), {}},
        {QStringLiteral("2902") + QString::number(leap + 1), {}, TypedDate::noDay(29, 2, leap + 1)},
        {QStringLiteral("3104") + y, {}, TypedDate::noDay(31, 4, year)},
        {QStringLiteral("0000") + y, {}, TypedDate::noMonth(0)},
        {QStringLiteral("3112202"), {}, TypedDate::notADate(QStringLiteral("3112202"))},
    };
    for (Form& f : list) {
        if (f.date.isValid() && (f.date < first || f.date > last)) {
            f.refusal = TypedDate::outside(first.toString(format), last.toString(format));
            f.date = QDate();
        }
    }
    return list;
}

class DateBoxWindows : public WholeWindows, public ::testing::WithParamInterface<int> {
protected:
    // Types every form over every starting date into the box; what went
    // wrong, one line each.
    static QStringList typeInto(const QString& window, QDateEdit* box)
    {
        QStringList wrong;
        QLineEdit* edit = box->findChild<QLineEdit*>();
        const int year = box->date().year();
        for (const QDate start : {QDate(year, 2, 28), QDate(year, 9, 30), QDate(year, 12, 31)}) {
            for (const Form& f : dateForms(box->minimumDate(), box->maximumDate(), box->displayFormat(), year)) {
                box->setDate(start);
                if (box->date() != start) continue; // outside the box's years
                // The user works in the window the box is in.
                if (!box->window()->isActiveWindow()) ui::showActive(box->window());
                box->setFocus(Qt::TabFocusReason);
                ui::settle();
                if (!box->hasFocus()) {
                    wrong << QStringLiteral("%1 | %2 | does not take the focus (%3 has it, %4 active)")
                                 .arg(window, box->objectName(), ui::focusedName(),
                                      QApplication::activeWindow() ? QString::fromLatin1(QApplication::activeWindow()->metaObject()->className()) : QString());
                    return wrong;
                }
                QTest::keyClicks(box, f.typed);
                QTest::keyClick(box, Qt::Key_Tab);
                const QString what = QStringLiteral("%1 | %2 | \"%3\" over %4").arg(window, box->objectName(), f.typed, start.toString(Qt::ISODate));
                if (f.date.isValid()) {
                    if (box->date() != f.date || edit->text() != f.date.toString(box->displayFormat()))
                        wrong << QStringLiteral("%1 | shows \"%2\" (%3), not %4")
                                     .arg(what, edit->text(), box->date().toString(Qt::ISODate), f.date.toString(Qt::ISODate));
                } else {
                    if (edit->text() != f.typed || box->date() != start || !box->hasFocus()
                        || shownInputRefusal(box) != f.refusal)
                        wrong << QStringLiteral("%1 | shows \"%2\" (%3), says \"%4\", focus %5; not refused as \"%6\"")
                                     .arg(what, edit->text(), box->date().toString(Qt::ISODate), shownInputRefusal(box),
                                          box->hasFocus() ? QStringLiteral("kept") : QStringLiteral("gone"), f.refusal);
                    QTest::keyClick(box, Qt::Key_Escape);
                    if (box->date() != start || dateTypingPending(box))
                        wrong << QStringLiteral("%1 | Esc does not bring back the date shown").arg(what);
                }
                hideInputRefusal(box);
            }
        }
        return wrong;
    }
};

} // namespace

// Every date box of every window takes a date typed whole as exactly that
// date, whatever date it showed, or refuses it saying why and keeps the
// text and the focus.
TEST_P(DateBoxWindows, EveryDateBoxTakesTheDateTypedOrRefusesIt)
{
    MainWindow& p = start();
    QStringList wrong;
    int boxes = 0;
    const QStringList names = p.host().names();
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names.at(i);
        if (exceptions().count(name) || i % DateShares != GetParam()) continue;
        QWidget* w = p.host().open(name, menuMode(name));
        ui::settle();
        if (!w) continue;
        for (QDateEdit* box : w->findChildren<QDateEdit*>()) {
            if (!box->isVisible() || !box->isEnabled() || box->isReadOnly()) continue;
            ++boxes;
            wrong << typeInto(name, box);
        }
        messages.shown.clear();
        closeWindow(name, w);
    }
    EXPECT_GT(boxes, 5);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " wrong:\n" << wrong.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shares, DateBoxWindows, ::testing::Range(0, DateShares));

namespace {

// The date columns of a grid the user types into: those whose caption
// names a date and whose cells take typing.
QList<int> dateColumns(const QTableView* grid)
{
    QList<int> columns;
    const QAbstractItemModel* model = grid->model();
    for (int c = 0; c < model->columnCount(); ++c) {
        const QString caption = model->headerData(c, Qt::Horizontal).toString();
        if (!grid->isColumnHidden(c) && caption.contains(QStringLiteral("Date"), Qt::CaseInsensitive)
            && (model->index(0, c).flags() & Qt::ItemIsEditable))
            columns << c;
    }
    return columns;
}

// Keys typed as a user types them: each to whatever has the focus.
void typeKeys(const QString& text)
{
    for (const QChar c : text) {
        QTest::keyPress(QApplication::focusWidget(), c.toLatin1());
        QTest::keyRelease(QApplication::focusWidget(), c.toLatin1());
    }
}

// Types every form into the date cell of the grid's first line, over no
// date and over dates the cell held, each followed by Tab and, once the
// date is taken, an amount typed on: what went wrong, one line each.
QStringList typeIntoCells(const QString& window, QTableView* grid, int column)
{
    QStringList wrong;
    QAbstractItemModel* model = grid->model();
    const QModelIndex at = model->index(0, column);
    const QString caption = model->headerData(column, Qt::Horizontal).toString().trimmed();
    const int year = QDate::currentDate().year();
    // The cells before it that must be filled first (an invoice number).
    for (int c = 0; c < column; ++c)
        if (model->index(0, c).flags() & Qt::ItemIsEditable) ui::typeCell(grid, 0, c, QStringLiteral("1"));
    for (const QString& start : {QString(), QStringLiteral("28-02-%1").arg(year), QStringLiteral("30-09-%1").arg(year)}) {
        for (const Form& f : dateForms(TypedDate::Earliest, TypedDate::Latest, QStringLiteral("dd-MM-yyyy"), year)) {
            ui::typeCell(grid, 0, column, start);
            const QString held = at.data().toString();
            const QString what = QStringLiteral("%1 | %2 | \"%3\" over \"%4\"").arg(window, caption, f.typed, held);
            ui::typeInGrid(grid, 0, column, f.typed, false);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
            auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(at));
            if (f.date.isValid()) {
                const QString shown = at.data().toString();
                if (editor || TypedDate::read(shown, {}, QStringLiteral("dd-MM-yyyy")).date != f.date) {
                    wrong << QStringLiteral("%1 | shows \"%2\"%3, not %4")
                                 .arg(what, editor ? editor->text() : shown, editor ? QStringLiteral(" in its editor") : QString(),
                                      f.date.toString(Qt::ISODate));
                    if (editor) QTest::keyClick(editor, Qt::Key_Escape);
                    continue;
                }
                // The next cell starts afresh: what is typed there is its
                // own value, and the date stays as taken.
                const QModelIndex next = grid->currentIndex();
                typeKeys(QStringLiteral("10"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QApplication::processEvents();
                const auto typed = EditableLineModel::plainNumber(next.data(Qt::EditRole).toString());
                if (next == at || at.data().toString() != shown || typed != Amount::fromUnits(10))
                    wrong << QStringLiteral("%1 | then \"10\" typed on: the date reads \"%2\", the next cell (%3) \"%4\"")
                                 .arg(what, at.data().toString(), model->headerData(next.column(), Qt::Horizontal).toString().trimmed(),
                                      next.data().toString());
            } else {
                if (!editor || editor->text() != f.typed || at.data().toString() != held
                    || !shownInputRefusal(editor).endsWith(f.refusal))
                    wrong << QStringLiteral("%1 | %2, says \"%3\"; not refused as \"%4\"")
                                 .arg(what, editor ? QStringLiteral("keeps \"%1\" in its editor").arg(editor->text()) : QStringLiteral("no editor"),
                                      editor ? shownInputRefusal(editor) : QString(), f.refusal);
                if (editor) QTest::keyClick(editor, Qt::Key_Escape);
                QApplication::processEvents();
            }
            hideInputRefusal(grid->window());
        }
    }
    return wrong;
}

} // namespace

// Every date cell of every grid the user types into reads a typed date as
// the date boxes do: the date typed whole, whatever the cell held, or a
// refusal saying why that keeps the typed text in the cell; once a date is
// taken, Tab goes on and what is typed next starts the next cell afresh.
TEST_F(WholeWindows, EveryDateCellTakesTheDateTypedOrRefusesItAsTheBoxesDo)
{
    MainWindow& p = start();
    QStringList wrong;
    QStringList cells;
    for (const QString& name : p.host().names()) {
        if (exceptions().count(name)) continue;
        QWidget* w = p.host().open(name, menuMode(name));
        ui::settle();
        if (!w) continue;
        for (QTableView* grid : w->findChildren<QTableView*>()) {
            if (!grid->isVisible() || !dynamic_cast<EditableLineModel*>(grid->model())) continue;
            for (const int column : dateColumns(grid)) {
                cells << name;
                if (!w->window()->isActiveWindow()) ui::showActive(w->window());
                wrong << typeIntoCells(name, grid, column);
            }
        }
        messages.shown.clear();
        closeWindow(name, w);
    }
    // The opening unpaid invoices and bills at least.
    EXPECT_TRUE(cells.contains(QStringLiteral("OBInvoices")) && cells.contains(QStringLiteral("OBBills"))) << cells.join(u' ').toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " wrong:\n" << wrong.join(QLatin1Char('\n')).toStdString();
}

// Every totals and amount box of the windows that make documents (the
// document windows and the opening balances) shows the largest total a
// document may hold whole, in the bracketed form of a negative one, at
// 1024 x 768: no first digits cut off.
TEST_F(WholeWindows, EveryTotalsBoxShowsTheLargestTotalWhole)
{
    MainWindow& p = start();
    const QString largest = QStringLiteral("(%1)").arg(Amount::totalLimit().format(u"0.00"));
    const QStringList openings = {QStringLiteral("OpeningBalancesAcc"), QStringLiteral("OpeningBalancesInv"), QStringLiteral("OBInvoices"),
                                  QStringLiteral("OBBills")};
    QStringList findings;
    int boxes = 0;
    int windows = 0;
    for (const QString& name : p.host().names()) {
        if (exceptions().count(name)) continue;
        QWidget* w = p.host().open(name, menuMode(name));
        ui::settle();
        if (!w) continue;
        if (!qobject_cast<DocumentEntryForm*>(w) && !openings.contains(name)) {
            closeWindow(name, w);
            continue;
        }
        ++windows;
        for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
            if (!isFigureBox(e) || !e->isVisible()) continue;
            ++boxes;
            const QSignalBlocker quiet(e);
            const QString held = e->text();
            e->setText(largest);
            ui::settle();
            Audit(name, findings).figureBox(e);
            e->setText(held);
        }
        messages.shown.clear();
        closeWindow(name, w);
    }
    EXPECT_GT(windows, 20);
    EXPECT_GT(boxes, 50);
    EXPECT_TRUE(findings.isEmpty()) << findings.size() << " findings:\n" << findings.join(QLatin1Char('\n')).toStdString();
}

// The figure boxes of the report windows under a German desktop at 1024 x
// 768: the customers' balances end on a total closing balance of
// 100,000,000.20 Credit (a customer paid 3,062,962,963.50 against the
// 2,962,962,963.30 the other owes), and that box, as every figure box of
// every window once its report is shown, shows its figure whole, the side
// word included.
TEST_F(WholeWindows, EveryReportsFigureBoxesShowTheirFiguresWholeUnderAGermanDesktop)
{
    GermanDesktop desktop;
    ASSERT_TRUE(desktop.installed) << "the locale " << GermanDesktop::Locale << " is not installed: scripts/setup generates it";
    const QSqlDatabase db = company.db();
    build::customer(db, build::Customer{12001003, QStringLiteral("Coastal Builders Merchants"), Amount(), QString(), QString(),
                                        QString(), QString(), 0});
    const Amount paid = Amount::fromCents(306296296350);
    build::Document receipt;
    receipt.type = TranCashReceipt;
    receipt.docNo = 400001;
    receipt.date = build::yearStart(db).addDays(25);
    receipt.partyCode = 12001003;
    receipt.partyCode2 = AccCashInHand;
    receipt.total = paid;
    receipt.postings = {{AccCashInHand, paid, std::nullopt}, {12001003, std::nullopt, paid}};
    build::document(db, receipt);
    MainWindow& p = start();

    auto* balances = qobject_cast<PartyBalances*>(p.host().open(WindowNames::CustomerBalances, menuMode(WindowNames::CustomerBalances)));
    ASSERT_NE(balances, nullptr);
    ui::settle();
    ASSERT_EQ(balances->CloseBalance->text(), QStringLiteral("100000000.20 Credit "));
    closeWindow(WindowNames::CustomerBalances, balances);

    QStringList findings;
    int boxes = 0;
    const auto audit = [&](const QString& name, QWidget* w) {
        for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
            if (!isFigureBox(e) || !e->isVisible() || e->text().trimmed().isEmpty()) continue;
            ++boxes;
            Audit(name, findings).figureBox(e);
        }
    };
    for (const QString& name : p.host().names()) {
        if (exceptions().count(name)) continue;
        QWidget* w = p.host().open(name, menuMode(name));
        ui::settle();
        if (!w) continue;
        if (auto* trial = qobject_cast<AccBalances*>(w)) {
            // Both forms, each shown by the step its press arms.
            for (QRadioButton* form : trial->TrialOpt) {
                form->click();
                trial->ViewBttn->click();
                ui::fireNow(trial->Timer1);
                ui::settle();
                audit(name, w);
            }
        } else {
            pressDisplay(w);
            audit(name, w);
        }
        messages.shown.clear();
        closeWindow(name, w);
    }
    EXPECT_GT(boxes, 50);
    EXPECT_TRUE(findings.isEmpty()) << findings.size() << " findings:\n" << findings.join(QLatin1Char('\n')).toStdString();
}

// Every one-line box of every window looks like what it is: a read-only
// box (a total, a code or name the window fills, a year's abbreviation)
// stands on the window's background, a box to type into on the white of
// one; a box locked or unlocked as the window works follows.
TEST_F(WholeWindows, EveryReadOnlyBoxLooksReadOnly)
{
    MainWindow& p = start();
    QStringList wrong;
    int readOnly = 0;
    const auto check = [&](const QString& window, QLineEdit* e) {
        const bool looksReadOnly = e->palette().color(QPalette::Base) == e->palette().color(QPalette::Window);
        if (looksReadOnly != e->isReadOnly())
            wrong << QStringLiteral("%1 | %2 | %3 but looks %4")
                         .arg(window, e->objectName(), e->isReadOnly() ? QStringLiteral("read only") : QStringLiteral("typed into"),
                              looksReadOnly ? QStringLiteral("read only") : QStringLiteral("like a box to type into"));
    };
    for (const QString& name : p.host().names()) {
        if (exceptions().count(name)) continue;
        QWidget* w = p.host().open(name, menuMode(name));
        ui::settle();
        if (!w) continue;
        for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
            // The boxes inside date boxes, lists and grids are theirs; a
            // box switched off looks so.
            if (!e->isVisible() || !e->isEnabled() || qobject_cast<QAbstractSpinBox*>(e->parentWidget()) || qobject_cast<QComboBox*>(e->parentWidget())
                || qobject_cast<QAbstractItemView*>(e->parentWidget()->parentWidget()))
                continue;
            readOnly += e->isReadOnly();
            check(name, e);
            // Locked and unlocked as the window works.
            const bool was = e->isReadOnly();
            e->setReadOnly(!was);
            check(name + QStringLiteral(" (switched)"), e);
            e->setReadOnly(was);
        }
        messages.shown.clear();
        closeWindow(name, w);
    }
    EXPECT_GT(readOnly, 50);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " wrong:\n" << wrong.join(QLatin1Char('\n')).toStdString();
}

// Every find window shows the times a document was added and last edited
// whole at 1024 x 768: no first digit of the day cut off, whatever the
// digits.
TEST_F(WholeWindows, EveryFindWindowShowsItsTimesWhole)
{
    MainWindow& p = start();
    const QStringList times = {QStringLiteral("15-12-2026 19:49:05"), QStringLiteral("28-08-2028 08:48:58"),
                               QStringLiteral("30-11-2029 00:00:00")};
    QStringList findings;
    int windows = 0;
    for (const QString& name : p.host().names()) {
        if (exceptions().count(name)) continue;
        QWidget* w = p.host().open(name, menuMode(name));
        ui::settle();
        auto* find = qobject_cast<FindDocumentForm*>(w);
        if (!find) {
            if (w) closeWindow(name, w);
            continue;
        }
        ++windows;
        for (const QString& time : times) {
            for (QLineEdit* on : {find->Text2, find->Text3}) on->setText(time);
            ui::settle();
            for (QLineEdit* on : {find->Text2, find->Text3}) Audit(name, findings).figureBox(on);
        }
        closeWindow(name, w);
    }
    EXPECT_GT(windows, 20);
    EXPECT_TRUE(findings.isEmpty()) << findings.size() << " findings:\n" << findings.join(QLatin1Char('\n')).toStdString();
}

namespace {

// A wording of the amount in words that fills exactly `lines` lines of the
// label at its width (as many words as fit), or the longest there is.
QString wordingOf(const QLabel* label, int lines)
{
    const QStringList pool = QStringLiteral("US Dollars Nine Hundred Eighty Seven Million Six Hundred Fifty Four Thousand Three "
                                            "Hundred Twenty One and Ninety Nine Cents only.")
                                 .split(u' ');
    const QFontMetrics fm(label->font());
    const int width = label->contentsRect().width() - 2 * label->margin();
    const auto linesOf = [&](const QString& text) {
        return fm.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height() / fm.lineSpacing();
    };
    QString text;
    for (int i = 0; i < 400; ++i) {
        const QString longer = text.isEmpty() ? pool.at(0) : text + u' ' + pool.at(i % pool.size());
        if (linesOf(longer) > lines) break;
        text = longer;
    }
    return text;
}

} // namespace

// A window's boxes stay where they are as the amount in words wraps onto a
// second and a third line: a click aimed at a total (the additional
// discount) lands on it, and the words show whole; with three lines the
// window stays whole at 1024 x 768, nothing drawn over the grid.
TEST_F(WholeWindows, TheAmountInWordsWrapsWithoutMovingABox)
{
    MainWindow& p = start();
    // The main window as a window manager shows it maximized on the screen:
    // under its title bar, which the offscreen screen does not draw.
    const QRect screen = p.screen()->availableGeometry();
    const int titleBar = p.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &p);
    p.showNormal();
    p.setGeometry(screen.adjusted(0, titleBar, 0, 0));
    ui::settle();
    ASSERT_EQ(p.height(), screen.height() - titleBar);
    QStringList findings;
    int windows = 0;
    for (const QString& name : p.host().names()) {
        if (exceptions().count(name)) continue;
        QWidget* w = p.host().open(name, menuMode(name));
        ui::settle();
        if (!w) continue;
        auto* words = w->findChild<QLabel*>(QStringLiteral("AmtWords"));
        if (!words || !words->isVisible() || !words->wordWrap()) {
            closeWindow(name, w);
            continue;
        }
        ++windows;
        const QString held = words->text();
        words->setText(wordingOf(words, 1));
        ui::settle();
        QList<QWidget*> list;
        Audit::controls(w, list);
        QHash<QWidget*, QRect> before;
        for (QWidget* c : std::as_const(list))
            if (c != words) before.insert(c, QRect(c->mapTo(w, QPoint(0, 0)), c->size()));
        for (const int lines : {2, 3}) {
            const QString text = wordingOf(words, lines);
            words->setText(text);
            ui::settle();
            for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
                const QRect now(it.key()->mapTo(w, QPoint(0, 0)), it.key()->size());
                if (now != it.value())
                    findings << QStringLiteral("%1 | %2 | %3 lines of words move it from %4,%5 %6x%7 to %8,%9 %10x%11")
                                    .arg(name, nameOf(it.key())).arg(lines)
                                    .arg(it.value().x()).arg(it.value().y()).arg(it.value().width()).arg(it.value().height())
                                    .arg(now.x()).arg(now.y()).arg(now.width()).arg(now.height());
            }
            if (words->height() < words->heightForWidth(words->width()))
                findings << QStringLiteral("%1 | AmtWords | %2 lines need %3 px high, has %4")
                                .arg(name).arg(lines).arg(words->heightForWidth(words->width())).arg(words->height());
        }
        // With three lines of words the window is whole: no control drawn
        // over another (the words over the grid's last row, a totals frame
        // over its corner), none squeezed below what it needs.
        QList<QWidget*> shown;
        Audit::controls(w, shown);
        for (QWidget* a : std::as_const(shown)) {
            const QRect ra(a->mapTo(w, QPoint(0, 0)), a->size());
            if (a->height() < a->minimumHeight())
                findings << QStringLiteral("%1 | %2 | squeezed to %3 px high under three lines of words, needs %4")
                                .arg(name, nameOf(a)).arg(a->height()).arg(a->minimumHeight());
            for (QWidget* b : std::as_const(shown)) {
                if (a >= b || a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
                const QRect over = ra.intersected(QRect(b->mapTo(w, QPoint(0, 0)), b->size()));
                if (!over.isEmpty())
                    findings << QStringLiteral("%1 | %2 | %3 overlap %4x%5 px under three lines of words")
                                    .arg(name, nameOf(a), nameOf(b)).arg(over.width()).arg(over.height());
            }
        }
        words->setText(held);
        messages.shown.clear();
        closeWindow(name, w);
    }
    EXPECT_GT(windows, 10);
    EXPECT_TRUE(findings.isEmpty()) << findings.size() << " findings:\n" << findings.join(QLatin1Char('\n')).toStdString();
}
