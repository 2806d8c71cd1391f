#pragma once

#include "inventory/InvLookupWindow.h"
#include "core/rows/ReportData.h"

#include <array>

// The brands window: the brands every item carries (the no-brand row 1 is
// neither listed nor edited), and the price list of the current brand.
//
// Registered as "InvBrands"; opened modally from the menu and from the
// goods window's brand button.
class InvBrands : public InvLookupWindow {
    Q_OBJECT
public:
    explicit InvBrands(LoginContext& ctx, QWidget* parent = nullptr);
    ~InvBrands() override;

    static const QString Caption;

    // "Price Lists" (index 1; 0 is not used).
    std::array<QPushButton*, 2> PrintBttn{};

    // The price-list data handed to the layout BrandPriceList, which empties it.
    ReportData IBRst;

private:
    void printPriceList();
};
