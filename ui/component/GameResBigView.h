#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::UI {

// The common big reward icon ("ui/common/game_res_big_view"): frame, icon, name and count of one GameResData,
// with switches for what shows. Its parts: "frame", "icon", "name", "count", "redPoint" (all optional).
class GameResBigView final : public Engine::Component {
    ZEL_COMPONENT(GameResBigView)

public:
    static constexpr float ICON_SIZE = 100.0f;  // the icon's own size in pixels

    bool isShowName = true;
    bool isShowCount = true;
    bool isShowTip = false;
    bool isShowResDrop = false;
    bool isShowEffect = false;
    bool isShowNeed = false;
    bool isEnabledCollider = true;
    // Owned and needed counts ("owned/needed") instead of the count and the name.
    bool IsShowOwnAndCount = false;
    bool IsShowDetail = false;
    // Set when the data is bound: whether the player holds the needed count.
    bool isEnough = false;
    // A tap hands the widget to this, and nothing else happens.
    std::function<void(GameResBigView*)> onClickAction1;

    Engine::Ref<Engine::UISprite> icon;
    Engine::Ref<Engine::UISprite> frame;
    Engine::Ref<Engine::UILabel> nameLabel;
    Engine::Ref<Engine::UILabel> count;
    Engine::Ref<Engine::SceneObject> redPoint;

    // Binds and draws a record; an empty one shows the bare frame greyed.
    void GameResData(const Game::GameResData& res);
    const Game::GameResData& GameResData() const { return m_res; }
    // Fits the widget to that many pixels.
    void Scale(float pixels);
    float Scale() const { return m_pixels; }
    void IsShowRedPoint(bool show);
    bool IsShowRedPoint() const { return m_redPoint; }
    void SetGray();
    void SetNormal();
    bool IsGray() const { return m_gray; }
    // A plain frame and icon without a resource: count and name hidden.
    void SetResInfo(uint32_t quality, const std::string& atlas, const std::string& sprite);
    // Whether the owned amount reaches the record's count.
    bool CheckNeedRes() const;
    // The owned amount read when the record was bound reaches its count.
    bool CheckNeedResLimit() const { return m_owned >= m_res.count; }

    // The tap.
    void OnClick();

protected:
    void Awake() override;
    void LateUpdate() override { Refresh(); }

private:
    void Refresh();

    Game::GameResData m_res;
    uint64_t m_owned = 0;
    float m_pixels = ICON_SIZE;
    bool m_redPoint = false;
    bool m_gray = false;
    bool m_plain = false;
};

}  // namespace Zel::UI
