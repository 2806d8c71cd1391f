/*
 * Ties window names to factory functions, so that code holding only a name and the registry can
 * open a frame window without including its class. Registering constructs no window: a factory
 * makes a new widget, with the parent it is given, when it is called. The login context is handed
 * over at that moment too, since the lambdas capture nothing. A new frame window needs its include
 * and one registration here.
 */
#include "frame/FrameWindows.h"

#include "common/printing/ReportHandOver.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "frame/About.h"
#include "frame/CompanyInfo.h"
#include "frame/CurrencySettings.h"
#include "frame/DCSettings.h"
#include "frame/HelpForm.h"
#include "frame/InventorySettings.h"
#include "frame/InvoiceSettings.h"
#include "frame/LogoSetting.h"
#include "frame/Navigation.h"
#include "frame/POSettings.h"
#include "frame/Password.h"
#include "frame/QuoteSettings.h"
#include "frame/UserLogins.h"
#include "frame/UserRights.h"
#include "frame/CardAccountSettingWindow.h"
#include "frame/PrintTemplateEditor.h"
#include "frame/TemplatePreviewWindow.h"
#include "frame/PrintTemplateListWindow.h"

void registerFrameWindows(WindowRegistry& registry)
{
    // About is built from the parent alone, so its factory ignores the context.
    registry.registerWindow(WindowNames::About, [](LoginContext&, QWidget* parent) { return new About(parent); });
    registry.registerWindow(WindowNames::Navigation,
                            [](LoginContext& ctx, QWidget* parent) { return new Navigation(ctx, parent); });
    // Where the name is a literal, here and below, whoever opens the window must use the same
    // spelling; the compiler cannot notice a mismatch as it would with a WindowNames constant.
    registry.registerWindow(QStringLiteral("HelpForm"),
                            [](LoginContext& ctx, QWidget* parent) { return new HelpForm(ctx, parent); });
    registry.registerWindow(WindowNames::UserLogins,
                            [](LoginContext& ctx, QWidget* parent) { return new UserLogins(ctx, parent); });
    registry.registerWindow(WindowNames::UserRights,
                            [](LoginContext& ctx, QWidget* parent) { return new UserRights(ctx, parent); });
    registry.registerWindow(WindowNames::Password,
                            [](LoginContext& ctx, QWidget* parent) { return new Password(ctx, parent); });
    registry.registerWindow(WindowNames::CompanyInfo,
                            [](LoginContext& ctx, QWidget* parent) { return new CompanyInfo(ctx, parent); });
    registry.registerWindow(WindowNames::LogoSetting,
                            [](LoginContext& ctx, QWidget* parent) { return new LogoSetting(ctx, parent); });
    registry.registerWindow(WindowNames::InventorySettings,
                            [](LoginContext& ctx, QWidget* parent) { return new InventorySettings(ctx, parent); });
    registry.registerWindow(WindowNames::CurrencySettings,
                            [](LoginContext& ctx, QWidget* parent) { return new CurrencySettings(ctx, parent); });
    // The registered name differs from the class name. Windows are registered under the string, so
    // renaming the class must leave it alone.
    registry.registerWindow(QStringLiteral("frmOtherSetting"),
                            [](LoginContext& ctx, QWidget* parent) { return new CardAccountSettingWindow(ctx, parent); });

    // Print templates: the list, its editor and the template preview.
    registry.registerWindow(WindowNames::frmTemplate,
                            [](LoginContext& ctx, QWidget* parent) { return new PrintTemplateListWindow(ctx, parent); });
    registry.registerWindow(QStringLiteral("frmPrint"), [](LoginContext& ctx, QWidget* parent) { return new PrintTemplateEditor(ctx, parent); });
    // The preview takes no login context itself. The two ReportHandOver calls derive what it needs
    // for errors and questions from the context each time a preview is made, so these belong to
    // the login that opens it.
    registry.registerWindow(WindowNames::frmReport, [](LoginContext& ctx, QWidget* parent) {
        return new TemplatePreviewWindow(ReportHandOver::viewerErrors(ctx), ReportHandOver::viewerQuestions(ctx), parent);
    });

    // Print-layout settings of the documents (their "Print Settings" buttons).
    registry.registerWindow(QStringLiteral("InvoiceSettings"),
                            [](LoginContext& ctx, QWidget* parent) { return new InvoiceSettings(ctx, parent); });
    registry.registerWindow(QStringLiteral("QuoteSettings"),
                            [](LoginContext& ctx, QWidget* parent) { return new QuoteSettings(ctx, parent); });
    registry.registerWindow(QStringLiteral("POSettings"), [](LoginContext& ctx, QWidget* parent) { return new POSettings(ctx, parent); });
    // The string is the same as the object name that DCSettings sets in its constructor.
    registry.registerWindow(QStringLiteral("DCSettings"), [](LoginContext& ctx, QWidget* parent) { return new DCSettings(ctx, parent); });
}
