#include "pageengine/ReportLayout.h"

#include <QFileInfo>
#include <QImageReader>

#include <stdexcept>

bool ReportItem::loadImage(const QString& path)
{
    image = QImage();
    if (path.isEmpty() || !QFileInfo(path).isFile()) return false;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    image = reader.read();
    return !image.isNull();
}

ReportItem& ReportBand::add(ItemKind k, const QString& itemName, int l, int t, int w, int h)
{
    ReportItem& it = items.emplace_back();
    it.kind = k;
    it.name = itemName;
    it.left = l;
    it.top = t;
    it.width = w;
    it.height = h;
    return it;
}

ReportItem& ReportBand::label(const QString& itemName, const QString& caption, int l, int t, int w, int h)
{
    ReportItem& it = add(ItemKind::Label, itemName, l, t, w, h);
    it.text = caption;
    return it;
}

ReportItem& ReportBand::field(const QString& itemName, const QString& fieldName, int l, int t, int w, int h)
{
    ReportItem& it = add(ItemKind::Field, itemName, l, t, w, h);
    it.field = fieldName;
    return it;
}

ReportItem& ReportBand::sum(const QString& itemName, const QString& fieldName, int l, int t, int w, int h)
{
    ReportItem& it = add(ItemKind::Sum, itemName, l, t, w, h);
    it.field = fieldName;
    return it;
}

ReportItem& ReportBand::count(const QString& itemName, int l, int t, int w, int h)
{
    return add(ItemKind::Count, itemName, l, t, w, h);
}

ReportItem& ReportBand::line(const QString& itemName, int l, int t, int w, int h)
{
    return add(ItemKind::Line, itemName, l, t, w, h);
}

ReportItem& ReportBand::box(const QString& itemName, int l, int t, int w, int h)
{
    return add(ItemKind::Box, itemName, l, t, w, h);
}

ReportItem& ReportBand::shade(const QString& itemName, int l, int t, int w, int h, const QColor& colour)
{
    ReportItem& it = add(ItemKind::Box, itemName, l, t, w, h);
    it.lineColor = QColor();
    it.fillColor = colour;
    return it;
}

ReportItem& ReportBand::image(const QString& itemName, int l, int t, int w, int h)
{
    return add(ItemKind::Image, itemName, l, t, w, h);
}

ReportItem* ReportBand::find(const QString& itemName)
{
    for (ReportItem& it : items) {
        if (it.name.compare(itemName, Qt::CaseInsensitive) == 0) return &it;
    }
    return nullptr;
}

const ReportItem* ReportBand::find(const QString& itemName) const
{
    return const_cast<ReportBand*>(this)->find(itemName);
}

ReportLayout::ReportLayout(const QString& name, const QString& caption)
    : name(name)
    , caption(caption)
{
    for (int i = 0; i < MaxGroups; ++i) {
        m_groups[i].header = ReportBand(BandKind::GroupHeader, i + 1);
        m_groups[i].footer = ReportBand(BandKind::GroupFooter, i + 1);
    }
}

void ReportLayout::setMargins(int left, int right, int top, int bottom)
{
    leftMargin = left;
    rightMargin = right;
    topMargin = top;
    bottomMargin = bottom;
}

ReportGroup& ReportLayout::addGroup(const QString& keyField)
{
    if (m_groupCount >= MaxGroups) throw std::out_of_range("a layout has at most three group levels");
    ReportGroup& g = m_groups[m_groupCount++];
    g.keyField = keyField;
    return g;
}

ReportGroup& ReportLayout::group(int level)
{
    if (level < 1 || level > m_groupCount) throw std::out_of_range("no such group level");
    return m_groups[level - 1];
}

const ReportGroup& ReportLayout::group(int level) const { return const_cast<ReportLayout*>(this)->group(level); }

QList<ReportBand*> ReportLayout::bands()
{
    QList<ReportBand*> all{&reportHeader, &pageHeader};
    for (int i = 0; i < m_groupCount; ++i) all.append(&m_groups[i].header);
    all.append(&detail);
    for (int i = m_groupCount - 1; i >= 0; --i) all.append(&m_groups[i].footer);
    all.append(&pageFooter);
    all.append(&reportFooter);
    return all;
}

QList<const ReportBand*> ReportLayout::bands() const
{
    QList<const ReportBand*> all;
    for (ReportBand* b : const_cast<ReportLayout*>(this)->bands()) all.append(b);
    return all;
}

ReportItem* ReportLayout::findItem(const QString& itemName)
{
    for (ReportBand* b : bands()) {
        if (ReportItem* it = b->find(itemName)) return it;
    }
    return nullptr;
}

const ReportItem* ReportLayout::findItem(const QString& itemName) const
{
    return const_cast<ReportLayout*>(this)->findItem(itemName);
}

ReportItem& ReportLayout::item(const QString& itemName)
{
    if (ReportItem* it = findItem(itemName)) return *it;
    throw std::out_of_range("layout " + name.toStdString() + " has no item " + itemName.toStdString());
}

const ReportItem& ReportLayout::item(const QString& itemName) const { return const_cast<ReportLayout*>(this)->item(itemName); }

ReportBand& ReportLayout::band(const QString& bandName)
{
    for (ReportBand* b : bands()) {
        if (b->name.compare(bandName, Qt::CaseInsensitive) == 0) return *b;
    }
    throw std::out_of_range("layout " + name.toStdString() + " has no band " + bandName.toStdString());
}

int ReportLayout::pageWidth() const
{
    switch (paper) {
    case PaperSize::Roll80mm: return PaperTwips::RollWidth;
    case PaperSize::A5: return orientation == PageOrientation::Portrait ? PaperTwips::A5Width : PaperTwips::A5Height;
    case PaperSize::A4: break;
    }
    return orientation == PageOrientation::Portrait ? PaperTwips::A4Width : PaperTwips::A4Height;
}

int ReportLayout::pageHeight() const
{
    switch (paper) {
    case PaperSize::Roll80mm: return 0;
    case PaperSize::A5: return orientation == PageOrientation::Portrait ? PaperTwips::A5Height : PaperTwips::A5Width;
    case PaperSize::A4: break;
    }
    return orientation == PageOrientation::Portrait ? PaperTwips::A4Height : PaperTwips::A4Width;
}

void ReportLayout::centreAcross(const QStringList& itemNames, int fullWidth)
{
    for (const QString& n : itemNames) {
        ReportItem& it = item(n);
        it.left = 0;
        it.width = fullWidth;
        it.align = TextAlign::Center;
    }
}
