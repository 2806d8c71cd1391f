#pragma once

#include "common/controls/SystemDialog.h"

class LoginContext;
class MasterDataFrame;
class QLineEdit;
class QListView;
class QPushButton;

// The business sectors window: one list of sectors by name. Typing a name
// locks the list, Add and Delete until Save or Cancel. Sector 1 is listed
// but can be neither changed nor deleted.
//
// Opened modally (Maintain menu, the customers window's ".." button) through
// the window registry under the name "Sectors".
class Sectors : public SystemDialog {
    Q_OBJECT
public:
    explicit Sectors(LoginContext& ctx, QWidget* parent = nullptr);
    ~Sectors() override;

    static const QString Caption;

    QListView* LocList = nullptr;
    QLineEdit* LocName = nullptr;
    QLineEdit* LID = nullptr; // hidden: the sector's id
    QPushButton* AddBttn = nullptr;
    QPushButton* SaveBttn = nullptr;
    QPushButton* CancelBttn = nullptr;
    QPushButton* DelBttn = nullptr;

    MasterDataFrame* sectors() const { return m_frame; }

private:
    void buildControls();
    void setUpFrame();

    LoginContext& m_ctx;
    MasterDataFrame* m_frame = nullptr;
};
