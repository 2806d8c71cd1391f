#pragma once

#include "core/rows/ListCache.h"
#include "core/rows/ReportData.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QTimer>

#include <functional>

class Messages;
class WindowRegistry;

// What the logged-in program shares with every window: the connection, the
// user and year, the company header texts, print layout codes, currency,
// stock-movement flags, the list caches with their reload timers, and the
// members through which one window hands work to another. A window that
// opens another on a document, a ledger or a picker names what it wants
// through the window registry (WindowRegistry::openOn), not here.
//
// The main window owns one; every window receives a reference. Tests build
// one directly. It is filled by the login and afterwards changed only by the
// settings windows (company, layout, stock-movement and currency members).
class LoginContext {
public:
    LoginContext();
    LoginContext(const LoginContext&) = delete;
    LoginContext& operator=(const LoginContext&) = delete;
    ~LoginContext();

    // --- services -------------------------------------------------------
    Messages& messages() const { return *m_messages; }
    WindowRegistry& windows() const { return *m_windows; }
    void setMessages(Messages* m) { m_messages = m; }
    void setWindows(WindowRegistry* w) { m_windows = w; }
    bool hasWindows() const { return m_windows != nullptr; }

    // The program's working folder: the database, logo and templates live
    // under it.
    QString workingFolder;

    // --- the login context ---------------------------------------------
    QSqlDatabase ZELKconn;        // the one shared connection
    int FYID = 0;                 // current financial year
    QDate FYStart;
    QDate FYEnd;
    QString BizName;
    QString BizAdd;
    QString trn;                  // the company's tax registration number
    QString thanks;               // description line printed on invoices and receipts
    QString eMail;
    QString BizTel;               // "Tel: " + telephones [+ "   Fax: " + fax]
    QString BizEMail;             // "E-Mail: " + email
    int QuoteType = 0;
    int QuoteTM = 0;
    int POType = 0;
    int POTM = 0;
    int DCType = 0;
    int DCTM = 0;
    int InvoiceType = 0;
    int InvoiceTM = 0;
    QString CurrencyName;
    QString CurrencySymbol;
    int SLocation = 0;            // default stock location of new documents
    QString UName;                // logged-in user's name
    int ZELKUser = 0;             // 1 administrator, 2 to 10 operators
    bool ZELKWelcome = false;     // the user may see the welcome window (right 2)
    bool ExitOpt = false;         // close the main window without the exit question
    int InvIGP = 0;               // stock-movement flags: 0 moves stock, 1 does not
    int InvPB = 0;
    int InvOGP = 0;
    int InvDC = 0;
    int InvSI = 0;

    // Template-report settings read at login.
    bool CustomPrint = false;
    QString OdbcName;

    // List caches: all items by code, all level-3 accounts by code.
    ListCache InvListRst;
    ListCache AccListRst;

    // Hand-over members.
    ReportData CARst;             // chart-of-accounts print
    int CAType = 0;               // accounts the account find window lists
    int HelpID = 0;               // troubleshooting entry to show
    ReportData DetailRepRst;      // report data for its layout
    // The text typed in the welcome window's item search box, set just
    // before it opens the item search window, which lists the items that
    // match it when it loads.
    QString ItemSearchText;

    // --- one-shot timers -------------------------------------------------
    // Arming a timer (start()) runs its work once, its interval later; a
    // timer armed again before it fires still runs once.
    QTimer AccTimer;   // 1000 ms: reload AccListRst
    QTimer InvTimer;   // 1000 ms: reload InvListRst
    QTimer CostTimer;  // 100 ms: weighted-average cost update
    QTimer TodayTimer; // 2000 ms: refresh the welcome window

    // The work of the timers, callable directly (tests, the login).
    void reloadAccList();
    void reloadInvList();
    // The cost timer runs the weighted-average cost update; the dashboard
    // sets the work of TodayTimer.
    std::function<void()> onCostTimer;
    std::function<void()> onTodayTimer;
    // Called with the failure text when a timer's work fails.
    std::function<void(const QString&)> onTimerError;
    // Called when the company header texts change after the login (the
    // company settings window saved them): the main window shows the new
    // name in its title at once.
    std::function<void()> onCompanyChanged;

    // Stock-movement flags from businessinfo.StockMovement; an invalid code
    // sets no flag (all stay as they were).
    void setStockMovement(int code);

    bool isAdministrator() const { return ZELKUser == 1; }

private:
    void runSafely(const std::function<void()>& work);

    Messages* m_messages = nullptr;
    WindowRegistry* m_windows = nullptr;
};

// The cost timer's work: the weighted-average cost update of the login's
// year up to its last day (WeightedAverageCost::update).
void WeightedAverageCostUpdate(LoginContext& ctx);

// The queries behind the two list caches.
namespace ListQueries {
inline const QString Accounts = QStringLiteral("SELECT * FROM AccLevel3 ORDER BY AccCode");
inline const QString Items = QStringLiteral("SELECT * FROM StockLevel3 ORDER BY ItemCode");
} // namespace ListQueries
