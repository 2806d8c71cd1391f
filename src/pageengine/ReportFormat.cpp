#include "pageengine/ReportFormat.h"

#include "data/Dates.h"

#include <QDate>
#include <QDateTime>

namespace ReportFormat {

namespace {

bool isWhole(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool isFloating(const QVariant& v) { return v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float; }

} // namespace

bool isNumberOrDate(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return false;
    const int id = v.metaType().id();
    return v.metaType() == QMetaType::fromType<Amount>() || isWhole(v) || isFloating(v) || id == QMetaType::QDate
           || id == QMetaType::QDateTime;
}

std::optional<Amount> toAmount(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return std::nullopt;
    if (v.metaType() == QMetaType::fromType<Amount>()) return v.value<Amount>();
    if (isWhole(v)) return Amount::fromUnits(v.toLongLong());
    if (isFloating(v)) return Amount::parse(QString::number(v.toDouble(), 'f', 4));
    if (v.metaType().id() == QMetaType::Bool) return Amount::fromUnits(v.toBool() ? 1 : 0);
    const QString s = v.toString().trimmed();
    if (s.isEmpty()) return std::nullopt;
    return Amount::parse(s);
}

QString datePattern(const QString& layoutPattern)
{
    // In the layouts' patterns m is the month (there are no times in them);
    // Qt writes the month as M.
    QString out = layoutPattern;
    out.replace(u'm', u'M');
    return out;
}

namespace {

QDate dateOf(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QDate) return v.toDate();
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
    return Dates::fromSql(v);
}

QString general(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<Amount>()) return v.value<Amount>().toPlain();
    switch (v.metaType().id()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return Dates::documentFormat(dateOf(v));
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(v.toDouble(), 'g', 15);
    default:
        return v.toString();
    }
}

} // namespace

QString format(const QVariant& v, const ValueFormat& f)
{
    if (!v.isValid() || v.isNull()) return QString();
    switch (f.kind) {
    case ValueFormat::Kind::General:
        return general(v);
    case ValueFormat::Kind::Number: {
        if (const auto a = toAmount(v)) return a->format(f.pattern);
        return general(v);
    }
    case ValueFormat::Kind::Date: {
        const QDate d = dateOf(v);
        if (d.isValid()) return Dates::format(d, datePattern(f.pattern));
        return general(v);
    }
    }
    return general(v);
}

} // namespace ReportFormat
