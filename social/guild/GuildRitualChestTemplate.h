#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"

namespace Zel::Guild::Model {
class GuildRitualBoxData;
}

namespace Zel::Guild::View {

// One chest on the ritual screen's progress bar, placed at its threshold.
class GuildRitualChestTemplate final : public Engine::Component {
    ZEL_COMPONENT(GuildRitualChestTemplate)
public:
    static constexpr const char* OPEN_SPRITE = "icon_baoxiang_kai3";
    static constexpr const char* CLOSED_SPRITE = "icon_baoxiang_guan3";

    // The x of a threshold on a bar of the width, the bar's middle at 0. A row without a full score puts
    // every chest at the bar's start.
    static float ChestX(int32_t parentWidth, uint32_t score, uint32_t maxscore);

    void SetData(size_t index, int32_t parentWidth);
    void ChangeChestStatus(size_t index);

    uint32_t Score() const { return _score; }

protected:
    void Start() override;

private:
    std::shared_ptr<const Model::GuildRitualBoxData> _box;
    uint32_t _score = 0;
};

}  // namespace Zel::Guild::View
