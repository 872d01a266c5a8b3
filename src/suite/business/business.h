#pragma once

// The whole business base. Its rules are set out in docs/business-rules.md.

#include "suite/business/barcodes.h"
#include "suite/business/bookkeeping.h"
#include "suite/business/currency.h"
#include "suite/business/customer_data.h"
#include "suite/business/document_texts.h"
#include "suite/business/document_values.h"
#include "suite/business/invoice_number.h"
#include "suite/business/prices.h"
#include "suite/business/send_state.h"
#include "suite/business/stock.h"
#include "suite/business/transaction_types.h"
#include "suite/business/vat.h"
