#pragma once

#include <cstdint>
#include <memory>

#include "heroscreens/view/TemplateView.h"

namespace Zel::Hero::View {

// A title row of a hero tab's table: one word in its `describe` label.
class TitleView final : public TemplateView {
    ZEL_COMPONENT(TitleView)

public:
    void SetInfo(uint32_t wordId, std::shared_ptr<Model::HeroInfo> hero) override;
};

}  // namespace Zel::Hero::View
