#pragma once

#include <cstdint>

#include "economy/activity/ActivityBaseView.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIProgressBar;
class UIScrollView;
class UISprite;
class UITexture;
}  // namespace Engine

namespace Zel::Activity::Model {
class ClientData;
}

namespace Zel::Activity::View {

// What the two VIP daily pages share: the player's VIP level and the way to the next, and one row per VIP
// level (the player's own and the next). Parts "m_labelTitleLeft", "m_labelTitleRight", "m_sliderVipExp",
// "currVipLevelDecade", "currVipLevelUnit", the hidden row "m_template" under the grid's parent, "m_grid",
// and the pictures "texture_bg", "texture_activity" and "m_heroTexture" (the page's hero). A page says how a
// row is filled.
class ActivityEverDayPage : public ActivityBaseView {
public:
    static constexpr uint32_t WordTitleLeft = 137000121;
    static constexpr uint32_t WordTitleRight = 137000122;
    static constexpr const char* TEXTURE_BG = "texture/huodongbeijing";
    static constexpr const char* TEXTURE_ACTIVITY = "texture/huodong_bg_baowu";

    Engine::Ref<Engine::UILabel> m_labelTitleLeft, m_labelTitleRight;
    Engine::Ref<Engine::UIProgressBar> m_sliderVipExp;
    Engine::Ref<Engine::UISprite> currVipLevelDecade, currVipLevelUnit;
    Engine::Ref<Engine::SceneObject> m_template;
    Engine::Ref<Engine::UIGrid> m_grid;
    Engine::Ref<Engine::UIScrollView> m_scrollView;
    Engine::Ref<Engine::UITexture> texture_bg, texture_activity, m_heroTexture;

    void SetData(Model::ConstClientActivityPtr data, bool isResetPosition) override;
    uint32_t vipLevel() const { return m_vipLevel; }
    void vipLevel(uint32_t value);
    // The shared row rules, on the page that uses them.
    static int32_t GetMaxShowCount(const Protocol::ClientActivity& data, uint32_t level);
    static void SetVIPLevelSprite(uint32_t level, Engine::UISprite* decade, Engine::UISprite* unit);

protected:
    // `setterShowsLevel`: setting the level also shows it (the level page); otherwise only SetData does.
    // `heroId`: the hero whose body picture the page shows.
    ActivityEverDayPage(bool setterShowsLevel, uint32_t heroId)
        : m_setterShowsLevel(setterShowsLevel), m_heroId(heroId) {}
    void Awake() override;
    virtual void FillRow(Engine::SceneObject* row, const Model::ClientData& data) = 0;

private:
    bool m_setterShowsLevel;
    uint32_t m_heroId;
    uint32_t m_vipLevel = 0;
};

}  // namespace Zel::Activity::View
