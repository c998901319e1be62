#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "economy/welfare/EFindResType.h"
#include "engine/Object.h"
#include "game/GameResData.h"
#include "ui/BaseView.h"

namespace Engine {
class UILabel;
class UIScrollView;
class UISprite;
class SceneObject;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Welfare::View {

// The retrieval tab: one row per missed activity and the two one-key retrievals (free, or for diamonds
// after confirming the summed price).
class FindResView final : public UI::BaseView {
    ZEL_COMPONENT(FindResView)

public:
    static constexpr uint32_t WordDescTitle = 139700032;
    static constexpr uint32_t WordDesc = 139700033;
    static constexpr uint32_t WordOneKeyFree = 139700030;
    static constexpr uint32_t WordOneKeyDiamond = 139700031;
    static constexpr uint32_t WordConfirmTitle = 139700034;
    static constexpr uint32_t WordConfirmText = 10140006;

    void SetInfo();
    void OneKeyFreeFindHandler();
    void OneKeyDiamondFindHandler();
    // The confirmed one-key diamond retrieval.
    static void SeedGetDiamondMessage();
    // Something is left to retrieve.
    bool IsAllGet() const { return isAllGet; }
    // The diamond price of retrieving every activity left; none when the level's row or a price is missing.
    static std::optional<uint32_t> OneKeyDiamondCost();

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    void GetFindRes(const std::vector<Game::GameResData>& rewards);

    Engine::Ref<Engine::SceneObject> grid;
    // The row template (the field `template`).
    Engine::Ref<Engine::SceneObject> templateRow;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<Engine::UILabel> descTitle, desc, getTitle, onKeyFreeGet, onKeyDiamondGet;
    Engine::Ref<Engine::UISprite> freeBtnSprite, diamondBtnSptrite;
    bool isAllGet = false;
    bool m_hooked = false;
};

// One missed activity: its name, the diamond retrieval's rewards, and its free and diamond buttons.
class FindResTemplate final : public Engine::Component {
    ZEL_COMPONENT(FindResTemplate)

public:
    static constexpr uint32_t WordFree = 139700027;
    static constexpr uint32_t WordDiamond = 139700028;
    static constexpr uint32_t WordTitle = 139700026;
    static constexpr uint32_t WordFirstModule = 139700020;

    void SetInfo(Model::EFindResType type);
    void ClickFreeFindHandler();
    // Sends the row's diamond retrieval at once; the server takes the price.
    void ClickDiamondHandler();
    Model::EFindResType Type() const { return eFindResType; }
    uint32_t State() const { return _currState; }

protected:
    void Awake() override;

private:
    void Bind();

    bool m_bound = false;
    Engine::Ref<Engine::UILabel> moduleTitle, findResTitle, freeFind, diamondFind;
    Engine::Ref<Engine::UISprite> freeSprite, diamondSprite;
    Engine::Ref<Engine::SceneObject> resRoot;
    // The last reward icon made.
    Engine::Ref<UI::GameResBigView> resBigView;
    Model::EFindResType eFindResType = Model::EFindResType::None;
    uint32_t _currState = 0;
};

}  // namespace Zel::Welfare::View
