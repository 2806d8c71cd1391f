#pragma once

#include "common/controls/SystemDialog.h"

class WebLink;

// The about box: the product's name as caption, the maker's name, city,
// telephones, e-mail and web address. It keeps its designed look (no common
// theme) and has no button of its own; the user closes it like any window.
class About : public SystemDialog {
    Q_OBJECT
public:
    explicit About(QWidget* parent = nullptr);

    WebLink* weblink = nullptr;

protected:
};
