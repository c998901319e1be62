/*
 * Fills, animates and closes the pop-up that compares the player's values before and after a
 * level-up. The hook passes both levels to SetLevelInfo and then stores the close action, while
 * Start adds the title, background and sound and plays the entrance. When the entrance ends,
 * AniComplate shows the tap hint and schedules AllowClose, which sets the flag that CloseHandler
 * checks. A tap and the automatic close both end in RealClose, which does its work only once.
 */
#include "items/rewards/LevelupView.h"

#include <string>

#include "campaign/mapnew/MapProxy.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/FunctionData.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerExpData.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Levelup::View {

using Game::EBaseResType;
using GameBase::MDebug;
using GameBase::Language::Language;

namespace {
using UI::ViewParts::Label;
constexpr float ENTRANCE_SECONDS = 0.3f;

void ShowFunction(uint32_t id, const Engine::Ref<Engine::UISprite>& icon,
                  const Engine::Ref<Engine::UILabel>& desc) {
    // Id 0 means there is no function to show, so the icon and text keep what they had. An id
    // without a row does the same but is logged.
    if (id == 0)
        return;
    auto row = Game::FunctionData::GetFunctionData(id);
    if (!row) {
        MDebug::LogWarning("level-up view: function " + std::to_string(id) + " has no row");
        return;
    }
    if (icon) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            icon->atlas(ui->GetAtlas(row->iconAtlas));
        icon->spriteName(row->iconName);
    }
    Label(desc, Language::GetLanguageById(row->descriptionwWordsId()));
}
}  // namespace

void LevelupView::InstallTriggerHook() {
    // The lambda captures nothing and gets the view on each call, so it stays usable however many
    // level-up views come and go.
    Game::GameProxy::levelUpViewSetup = [](Engine::SceneObject* view, uint32_t shown, uint32_t level,
                                           std::function<void()> close) {
        auto* levelup = view ? view->GetComponent<LevelupView>() : nullptr;
        if (!levelup) {
            MDebug::LogError("level-up view opened without its component");
            return;
        }
        levelup->SetLevelInfo(shown, level);
        levelup->closeAction = std::move(close);
    };
}

void LevelupView::Awake() {
    Bind();
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    // Start passes this same name to PlayOpenViewAni, so the two spellings have to stay equal or
    // the end of the entrance goes unheard.
    RegisterMessage("AniComplate", [this](const Engine::MessageArg&) { AniComplate(); });
}

void LevelupView::Bind() {
    // Both Awake and SetLevelInfo call this, and whichever comes first does the lookups. That lets
    // the hook fill the view without relying on Awake having run.
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    lvName = parts.TryGet<Engine::UILabel>("core/lvName");
    tiLiName = parts.TryGet<Engine::UILabel>("core/tiLiName");
    jingLiName = parts.TryGet<Engine::UILabel>("core/jingLiName");
    lvOld = parts.TryGet<Engine::UILabel>("core/lvOld");
    tiLiOld = parts.TryGet<Engine::UILabel>("core/tiLiOld");
    jingLiOld = parts.TryGet<Engine::UILabel>("core/jingLiOld");
    lvNew = parts.TryGet<Engine::UILabel>("core/lvNew");
    tiLiNew = parts.TryGet<Engine::UILabel>("core/tiLiNew");
    jingLiNew = parts.TryGet<Engine::UILabel>("core/jingLiNew");
    openIcon1 = parts.TryGet<Engine::UISprite>("core/open1/openIcon1");
    openName1 = parts.TryGet<Engine::UILabel>("core/open1/openName1");
    openDesc1 = parts.TryGet<Engine::UILabel>("core/open1/openDesc1");
    openIcon2 = parts.TryGet<Engine::UISprite>("core/open2/openIcon2");
    openName2 = parts.TryGet<Engine::UILabel>("core/open2/openName2");
    openDesc2 = parts.TryGet<Engine::UILabel>("core/open2/openDesc2");
    textureBg = parts.TryGet<Engine::UITexture>("textureBg");
    clickScreenLabel = parts.TryGet<Engine::UILabel>("clickScreenLabel");
    titleLabelT = gameObject()->Find("core/titleLabelT");
}

void LevelupView::SetLevelInfo(uint32_t oldLevel, uint32_t newLevel) {
    Bind();
    // Kept for RealClose, which publishes it with the LEVEL_UP notification.
    _currentLevel = newLevel;
    Label(lvName, UI::GameResUtil::GetBaseResName(EBaseResType::Level) + ":");
    Label(tiLiName, UI::GameResUtil::GetBaseResName(EBaseResType::TiLi) + ":");
    Label(jingLiName, UI::GameResUtil::GetBaseResName(EBaseResType::JingLi) + ":");
    Label(lvOld, std::to_string(oldLevel));
    Label(lvNew, std::to_string(newLevel));

    auto row = Game::PlayerExpData::GetPlayerExpData(newLevel);
    // Besides a missing row, this catches calls that gain no level, such as 12 to 12 or 12 to 11,
    // for which there is no range of rewards to add up.
    if (!row || oldLevel >= newLevel) {
        MDebug::LogError("level-up view: no \"config/playerexp\" row for level " + std::to_string(newLevel) +
                         " (from " + std::to_string(oldLevel) + "); only the levels are shown");
        // Blanked so that the layout's own text or values from an earlier call do not pass for
        // real amounts.
        for (const auto* label : {&tiLiOld, &tiLiNew, &jingLiOld, &jingLiNew}) Label(*label, "");
        return;
    }
    // The server's base-info update has already credited the level rewards, so the values before are the
    // current ones less the rewards.
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t stamina = game ? game->GetBaseRes(EBaseResType::TiLi) : 0;
    const uint32_t energy = game ? game->GetBaseRes(EBaseResType::JingLi) : 0;
    const uint32_t staminaReward = Game::PlayerExpData::GetTiLiReward(oldLevel, newLevel);
    const uint32_t energyReward = Game::PlayerExpData::GetJingLiReward(oldLevel, newLevel);
    // The comparison keeps the unsigned subtraction from wrapping. With 80 stamina and a reward of
    // 50 the old value is 30; with 40 stamina and the same reward it is 0 instead of a number
    // above four billion.
    Label(tiLiOld, std::to_string(stamina >= staminaReward ? stamina - staminaReward : 0));
    Label(tiLiNew, std::to_string(stamina));
    Label(jingLiOld, std::to_string(energy >= energyReward ? energy - energyReward : 0));
    Label(jingLiNew, std::to_string(energy));

    Label(openName1, Language::GetLanguageById(WordOpened));
    Label(openName2,
          Language::GetLanguageById(WordNext, static_cast<uint32_t>(row->nextFunctionNeedPlayerLevel)));
    // Both ids come from the row of the new level, so a jump over several levels shows only what
    // that last row names.
    ShowFunction(row->functionIdOpened, openIcon1, openDesc1);
    ShowFunction(row->functionIdNext, openIcon2, openDesc2);
}

void LevelupView::Start() {
    if (titleLabelT)
        UI::UIUtil::SetText(titleLabelT.get(), Language::GetLanguageById(WordTitle));
    if (textureBg) {
        // The material is set only once the texture has loaded; otherwise the background stays as
        // the layout has it.
        if (Language::Load(BG_TEXTURE))
            textureBg->material(BG_TEXTURE);
        else
            MDebug::LogWarning(std::string("level-up view: no ") + BG_TEXTURE);
    }
    if (clickScreenLabel) {
        clickScreenLabel->text(Language::GetLanguageById(WordTapToClose));
        // Hidden until AniComplate, because a tap during the entrance would be ignored anyway.
        clickScreenLabel->gameObject()->SetActive(false);
    }
    const std::string& sound = Game::GameData::GetGameData().soundUIlevelup;
    if (!sound.empty())
        UI::SoundMgr::PlayEff(gameObject(), sound);
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (ui && ui->IsOpening(TIPS_VIEW))
        ui->Close(TIPS_VIEW);
    // The entrance: the content grows in, then AniComplate.
    Engine::SceneObject* core = gameObject()->Find("core");
    if (core) {
        const Engine::Vector3 at = core->localPosition();
        // The same position is passed twice, so the content stays where the layout put it.
        UI::UIUtil::PlayOpenViewAni(core, at, at, ENTRANCE_SECONDS, gameObject(), "AniComplate");
    } else {
        // Without the core node no animation would send the message, and _allowClose would stay
        // false, so the step is called directly.
        AniComplate();
    }
}

void LevelupView::AniComplate() {
    if (clickScreenLabel)
        clickScreenLabel->gameObject()->SetActive(true);
    // Counted from the end of the entrance: with 0.3 s of animation and this 0.5 s, closing is
    // possible about 0.8 s after Start.
    Invoke("AllowClose", ALLOW_CLOSE_DELAY, [this] { AllowClose(); });
}

void LevelupView::AllowClose() {
    _allowClose = true;
    // While the map is in auto-carry the view closes by itself, without waiting for a tap.
    if (const auto* map = MapNew::Model::MapProxy::instance; map && map->isAutoCarry)
        RealClose();
}

void LevelupView::CloseHandler() {
    // A tap that comes too early is dropped, not remembered, so the player has to tap again.
    if (!_allowClose)
        return;
    RealClose();
}

void LevelupView::RealClose() {
    // The flag is set before anything else runs, so a listener or the close action that leads back
    // here returns at once.
    if (m_closed)
        return;
    m_closed = true;
    _allowClose = false;
    // Closing the view destroys it: what is sent after the close is taken first.
    const std::string level = std::to_string(_currentLevel);
    auto act = std::move(closeAction);
    // A moved-from std::function may hold anything valid, so it is emptied explicitly.
    closeAction = nullptr;
    // The manager closes by path, so this first checks that the view it holds under that path is
    // this one and not another instance.
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && ui->Get(PrefabPath) == gameObject())
        ui->Close(PrefabPath);
    if (auto* hub = Observers::Facade::Notifier())
        hub->SendNotification(LEVEL_UP, nullptr, level);
    // Runs last, after the view is closed and the listeners have been told.
    if (act)
        act();
}

}  // namespace Zel::Levelup::View
