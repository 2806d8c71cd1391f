#pragma once

#include "common/documents/DispatchDocumentForm.h"

// What the delivery challan and outward gate pass windows share: a customer
// of the customers' list, the customer's order reference, a job, the
// dispatch item lines and a total in whole units kept for the save.
DispatchDocumentForm::Config dispatchConfiguration();
