#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"

namespace Zel::MapNew::Model {
class MapInfo;
}

namespace Zel::MapNew::View {

// One stage button of the activity chapter screen: number or icon, name, stars, lock and its reason, level
// and stamina cost, and the mark of the chosen stage.
class MapBtnView final : public Engine::Component {
    ZEL_COMPONENT(MapBtnView)

public:
    using MapInfoPtr = std::shared_ptr<Model::MapInfo>;

    void SetTempletValue(const MapInfoPtr& mi);
    void SetMapMark(const std::string& atlas, const std::string& icon);
    void setBossMapMask(bool on);
    void SetStar(uint32_t count);
    void SetBgColorAsChosen(bool chosen);
    void SetChosen(bool chosen);
    void SetBtnSize(bool) {}

    const MapInfoPtr& MapInfo() const { return m_MapInfo; }

    float m_btnHeight = 1.05f;
    float m_btnWidth = 1.1f;

private:
    void InitActivityMap();
    void InitGodChallengeMap();  // as an activity stage, but without the level line
    void InitChallengeMap(bool showLevel);
    void Show(const char* path, bool on) const;
    void Text(const char* path, const std::string& text) const;

    MapInfoPtr m_MapInfo;
};

}  // namespace Zel::MapNew::View
