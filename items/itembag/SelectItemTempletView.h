#pragma once

#include "items/recycle/SelectItemTempletView.h"

namespace Zel::Item::View {

// The selection list's cell lives with the recycle views; the multi-use dialog counts with it.
using SelectItemTempletView = Recycle::View::SelectItemTempletView;

}  // namespace Zel::Item::View
