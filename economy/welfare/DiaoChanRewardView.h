#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "game/FunctionType.h"
#include "game/GameResData.h"
#include "ui/BaseView.h"

namespace Engine {
class UILabel;
class UIScrollView;
class UISprite;
class UITexture;
class UIToggle;
class SceneObject;
}  // namespace Engine

namespace Zel::Welfare::View {

// The welfare panel: five tabs (offline experience, retrieving missed rewards, online coins, seven-day
// gifts, monthly sign-in), each shown only while its function is open, with the red dots of four of them.
class DiaoChanRewardView final : public UI::BaseView {
    ZEL_COMPONENT(DiaoChanRewardView)

public:
    static constexpr const char* PrefabPath = "ui/diao_chan_reward/diao_chan_reward_view";
    static constexpr const char* TEXTURE_BG = "bg_diaochansongli";
    static constexpr uint32_t WordTitle = 139700001;
    static constexpr size_t TabCount = 5;
    static constexpr std::array<Game::FunctionType, TabCount> TAB_FUNCTYPE = {
        Game::FunctionType::OffLineExp, Game::FunctionType::FindResDiaoChan,
        Game::FunctionType::OnLineDiaoChanReward, Game::FunctionType::SevenDayDiaoChan,
        Game::FunctionType::DiaoChanSignIn};
    static constexpr std::array<uint32_t, TabCount> TAB_LANG_ID = {139700014, 139700015, 139700016, 139700017,
                                                                   10020044};

    void CloseHandler();
    void ClickToggleHandler(Engine::UIToggle* toggle);
    void CheckReminder();
    int32_t CurrentSelectedIndex() const { return _currentSelectedIndex; }
    uint32_t DefaultSelectedIndex() const { return _defaultSelectedIndex; }
    void DefaultSelectedIndex(uint32_t value) { _defaultSelectedIndex = value; }

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    void SetToggle();
    void OnRewards(const std::vector<Game::GameResData>&) { CheckReminder(); }
    void OnOfflineRewards(const std::vector<Game::GameResData>&, uint32_t) { CheckReminder(); }

    uint32_t _defaultSelectedIndex = 0;
    int32_t _currentSelectedIndex = 0;
    std::vector<Engine::Ref<Engine::UIToggle>> toggleList;
    std::vector<Engine::Ref<Engine::UILabel>> toggleLableList;
    std::vector<Engine::Ref<Engine::SceneObject>> contentList;
    Engine::Ref<Engine::SceneObject> toggleGrid;
    Engine::Ref<Engine::UILabel> title;
    Engine::Ref<Engine::UITexture> heroPhoto;
    Engine::Ref<Engine::SceneObject> offlineReminder, findResReminder, sevenDayReminder, newSignInReminder;
    bool m_hooked = false;
};

// The offline-experience tab: fixed texts only; the client sends no claim.
class OffLineExpTemplate;

class OffLineExpView final : public UI::BaseView {
    ZEL_COMPONENT(OffLineExpView)

public:
    static constexpr uint32_t WordTitle = 139700002;
    static constexpr uint32_t WordTime = 139700003;
    static constexpr uint32_t WordDesc = 139700004;
    static constexpr uint32_t WordPrerogative = 139700006;

    void SetInfo();
    void RefreshCardsDelegate() { SetInfo(); }
    // The tab claims nothing itself: the offline experience is granted by the server, so its buttons have
    // nothing to send.
    void ClickGetRewardHandler() {}
    void ClickOpenPrerogativeHandler() {}
    void GetRewardHandler() {}

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    void GetOfflineExp(const std::vector<Game::GameResData>& rewards, uint32_t state);
    Engine::Ref<Engine::UILabel> offlineTitle, offlineTime, offlineDesc, prerogativeBtnLabel;
    // The row template (the field `template`).
    Engine::Ref<Engine::SceneObject> templateRow;
    Engine::Ref<Engine::UITexture> topBg;
    Engine::Ref<Engine::SceneObject> grid;
    Engine::Ref<Engine::UIScrollView> scrollView;
    std::vector<Engine::Ref<OffLineExpTemplate>> templateList;  // no rows are built
    bool m_hooked = false;
};

// The offline experience tab's row: its texts, its state and its claim button, bound from the layout.
class OffLineExpTemplate final : public Engine::Component {
    ZEL_COMPONENT(OffLineExpTemplate)

public:
    Engine::Ref<Engine::UILabel> title, expTitle, expCount, prerogativeDesc, getRewardState,
        getRewardBtnLabel;
    Engine::Ref<Engine::UISprite> getRewardSprite;
    Engine::Ref<Engine::SceneObject> getRewardBtn;

protected:
    void Awake() override;
};

// The online tab: a plain layout.
class OnLineView final : public UI::BaseView {
    ZEL_COMPONENT(OnLineView)
};

}  // namespace Zel::Welfare::View
