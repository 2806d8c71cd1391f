#pragma once

class QGroupBox;
class QLabel;
class QListView;
class QPushButton;

// The controls each level of a master-data window holds under the names
// every such window gives them (the chart of accounts, the party windows, the
// goods and the services windows): the level's frame, its list and the four
// buttons its MasterDataFrame drives (makeLevelButtons; the first level's
// without a suffix). A window inherits the levels it shows, then builds and
// lays them out with its own boxes, in its own order.
struct MasterLevel1Controls {
    QGroupBox* L1Frame = nullptr;
    QListView* L1List = nullptr;
    QPushButton* AddBttn = nullptr;
    QPushButton* SaveBttn = nullptr;
    QPushButton* CancelBttn = nullptr;
    QPushButton* DelBttn = nullptr;
};

struct MasterLevel2Controls {
    QGroupBox* L2Frame = nullptr;
    QListView* L2List = nullptr;
    QPushButton* AddBttn2 = nullptr;
    QPushButton* SaveBttn2 = nullptr;
    QPushButton* CancelBttn2 = nullptr;
    QPushButton* DelBttn2 = nullptr;
};

// The lowest level also holds the line that names the window's keys.
struct MasterLevel3Controls {
    QGroupBox* L3Frame = nullptr;
    QListView* L3List = nullptr;
    QPushButton* AddBttn3 = nullptr;
    QPushButton* SaveBttn3 = nullptr;
    QPushButton* CancelBttn3 = nullptr;
    QPushButton* DelBttn3 = nullptr;
    QLabel* SCFrame = nullptr;
};
