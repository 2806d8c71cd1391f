#pragma once

#include "frame/RightsMatrix.h"

#include "common/controls/SystemDialog.h"

class LoginContext;
class QComboBox;
class QPushButton;
class QTableView;
class RightsGridModel;

// The rights window: the administrator picks an operator in LoginList and
// double-clicks rights in RightsGrid to refuse or allow them; the grid
// shows only that operator's status column. Changes stay pending, for any
// number of operators, until "Save" writes them all at once; "Cancel"
// re-reads the stored matrix; closing the window drops what is pending.
class UserRights : public SystemDialog {
    Q_OBJECT
public:
    // Throws DbError when the users or the matrix cannot be read.
    explicit UserRights(LoginContext& ctx, QWidget* parent = nullptr);
    ~UserRights() override;

    static const QString Caption;
    static const QString StatusHeading;
    static const QString RefusedText;

    // Controls, named as the window names them.
    QComboBox* LoginList = nullptr;
    QTableView* RightsGrid = nullptr;
    QPushButton* SaveBttn = nullptr;
    QPushButton* CancelBttn = nullptr;

    // The grid column of the first operator status column (operator1).
    static constexpr int FirstStatusColumn = 2;

protected:

private:
    void onUserChanged();
    void onDoubleClick(const QModelIndex& index);
    void onSave();
    void onCancel();
    int selectedUser() const;

    LoginContext& m_ctx;
    RightsMatrix m_matrix;
    RightsGridModel* m_model = nullptr;
};
