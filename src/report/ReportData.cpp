#include "report/ReportData.h"

ReportRow ReportRow::withoutChildren() const
{
    ReportRow r = *this;
    r.children.clear();
    return r;
}
