#pragma once

#include "common/documents/DocumentEntryForm.h"

// What the conversion routes of the sales and purchase chains have in
// common: the source as a route's refusals name it, and a route put
// together from its target and plan.
namespace ConversionRouteParts {

// The source window of a conversion as its routes name it.
struct Source {
    QString name;             // "quotation": names the source in a failure
    QString cancelledMessage; // the refusal of a ticked Cancel box
};

// A source called `name` whose ticked Cancel box is refused with "This
// <name> is cancelled. A cancelled <name> cannot be converted."
inline Source named(const QString& name)
{
    return {name, QStringLiteral("This %1 is cancelled. A cancelled %1 cannot be converted.").arg(name)};
}

// The route from `source` into `targetWindow`, under the target's menu
// right, whose plan is built when the conversion wait ends.
inline DocumentEntryForm::ConversionRoute routeInto(const Source& source, int afterSave, int targetRight,
                                                    const QString& targetWindow,
                                                    std::function<DocumentConversion::Plan(const StoredDocument& saved)> plan)
{
    DocumentEntryForm::ConversionRoute r;
    r.afterSave = afterSave;
    r.targetRight = targetRight;
    r.cancelledMessage = source.cancelledMessage;
    r.targetWindow = targetWindow;
    r.sourceName = source.name;
    r.plan = std::move(plan);
    return r;
}

} // namespace ConversionRouteParts
