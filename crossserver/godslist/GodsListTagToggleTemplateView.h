#pragma once

#include "crossserver/godslist/CompareData.h"
#include "crossserver/godslist/CompareProxy.h"
#include "crossserver/godslist/GodsListTab.h"

namespace Zel::GodList::View {

// A tab of the god-list screen: one task competition of today, with its red point while a task of it can be
// claimed.
class GodsListTagToggleTemplateView final : public GodsListTab<Model::CompareProxy, Model::CompareData> {
    ZEL_COMPONENT(GodsListTagToggleTemplateView)

protected:
    void Awake() override;
};

}  // namespace Zel::GodList::View
