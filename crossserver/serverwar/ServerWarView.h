#pragma once

#include <cstdint>

#include "crossserver/serverwar/ServerWarUtil.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "game/EBaseResType.h"
#include "hero/model/HeroData.h"

namespace Engine {
class UILabel;
class UISprite;
class UITexture;
}  // namespace Engine

namespace Zel::ServerWar::View {

class ServerWarView;

// One stage panel of the main view ("core/jifenWar", "core/zhengbaWar"): waiting, running or closed, and the
// countdown to its next boundary, one countdown task at a time; past the boundary it asks the main view to
// work the status out again.
class ServerWarTypeView final : public Engine::Component {
    ZEL_COMPONENT(ServerWarTypeView)

public:
    bool isJifenWar = false;
    Engine::Ref<ServerWarView> serverWarView;

    void SetData(const ServerWarStatus& sws);
    void ResetServerWarView();
    bool Enabled() const;

    Engine::Ref<Engine::UILabel> labelTitle, labelTimeDesc, labelTime;
    // The two halves of the panel's picture.
    Engine::Ref<Engine::UITexture> bgLeft, bgRight;
    // Shown while the stage can be entered or awaited, and while it cannot.
    Engine::Ref<Engine::SceneObject> enableObj, disableObj;

protected:
    void Awake() override;

private:
    // The panel may be added to its layout object after that object woke.
    void Bind();
    bool m_bound = false;
    Engine::Task Countdown();
    Engine::Task DelayedReset();
    void ShowLeft(int64_t left);
};

// The country war's main view "ui/server_war/server_war_view": both stages side by side with their states
// and countdowns, the cross-server honour, and the ways to the score stage (or first the country choice),
// the championship, the shop and the help. Opened from function 89 and on the way out of a war battle
// (`whenExitLoadHome`, which loads the home scene when the view goes unless a battle is being entered).
class ServerWarView final : public Engine::Component {
    ZEL_COMPONENT(ServerWarView)

public:
    static constexpr const char* PREFAB_PATH = "ui/server_war/server_war_view";
    // The root that the open and close animations move.
    Engine::Ref<Engine::SceneObject> core;

    // The close animation on `core`, then RealClose, which closes the view by its path.
    void ClickClose();
    void RealClose();
    static constexpr const char* SelectCountryPath = "ui/server_war/select_country_view";

    bool whenExitLoadHome = false;
    const ServerWarStatus& Sws() const { return _sws; }

    void InitServerWarTime();
    void SetBaseResHandler(Game::EBaseResType eBaseResType, uint32_t oldValue, uint32_t newValue);
    void ClickJifen();
    void ClickZhengba();
    void ClickHelp();
    void ClickShop();

    ServerWarTypeView* JifenWar() const { return jifenWar.get(); }
    ServerWarTypeView* ZhengbaWar() const { return zhengbaWar.get(); }

    Engine::Ref<Engine::UILabel> titleLabel;
    // The shop button; its child label carries the caption. The function-open guide highlights it.
    Engine::Ref<Engine::SceneObject> btnShop;
    Engine::Ref<Engine::UILabel> labelRongyuA, labelRongyuB;
    Engine::Ref<Engine::UISprite> spriteRongyu;
    Engine::Ref<Engine::UITexture> bgTexture;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    ServerWarStatus _sws;
    Engine::Ref<ServerWarTypeView> jifenWar, zhengbaWar;
    bool m_registered = false;
};

// The country choice "ui/server_war/select_country_view": four cards, a confirm dialog naming the country,
// and the choice sent; the score stage opens at once, the reply only records the country or shows a refusal.
class SelectCountryView final : public Engine::Component {
    ZEL_COMPONENT(SelectCountryView)

public:
    static constexpr const char* PREFAB_PATH = "ui/server_war/select_country_view";
    // The root that the open and close animations move.
    Engine::Ref<Engine::SceneObject> core;

    // The close animation on `core`, then RealClose, which closes the view by its path.
    void ClickClose();
    void RealClose();

    void ClickCountry(Hero::Model::ECountry country);
    // The four cards' taps.
    void ClickBtnWei() { ClickCountry(Hero::Model::ECountry::Wei); }
    void ClickBtnShu() { ClickCountry(Hero::Model::ECountry::Shu); }
    void ClickBtnWu() { ClickCountry(Hero::Model::ECountry::Wu); }
    void ClickBtnQunxiong() { ClickCountry(Hero::Model::ECountry::QunXiong); }
    void SelectCountryConfirm();
    Hero::Model::ECountry SelectedCountry() const { return _selectedCountry; }

    Engine::Ref<Engine::UILabel> titleLabel;
    // The four cards, Wei, Shu, Wu, Qunxiong; every label under a description group gets the description.
    Engine::Ref<Engine::UILabel> labelWei, labelShu, labelWu, labelQunxiong;
    Engine::Ref<Engine::SceneObject> labelWeiT, labelShuT, labelWuT, labelQunxiongT;
    Engine::Ref<Engine::UITexture> bgWei, bgShu, bgWu, bgQunxiong;
    Engine::Ref<Engine::UITexture> avatarWei, avatarShu, avatarWu, avatarQunxiong;

protected:
    void Awake() override;
    void Start() override;

private:
    Hero::Model::ECountry _selectedCountry = Hero::Model::ECountry::Null;
};

// The half-body portrait of a hero on a texture widget; false (the widget left as it was) without one.
bool ShowHeroBody(Engine::SceneObject* texture, uint32_t heroId);
// A texture loaded language-aware onto a texture widget.
void ShowTexture(Engine::SceneObject* texture, const std::string& path);

}  // namespace Zel::ServerWar::View
