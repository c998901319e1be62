/*
 * Draws the player's profile once when the window starts, then keeps the changeable parts current.
 * Awake finds the widgets and registers the messages, and Start subscribes to the proxies, fills
 * the labels and clones the live rows. After that, name, portrait and diamonds are redrawn from
 * change handlers, while the rows are refreshed by a one-second timer and by each base resource
 * change. OnDestroy stops the timer and undoes the subscriptions. The click methods only open or
 * close windows.
 */
#include "guide/player_info/PlayerInfoView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/FunctionData.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "game/PlayerExpData.h"
#include "guide/player_info/PlayerInfoTemplate.h"
#include "guide/player_info/SelectNationalView.h"
#include "hero/model/HeroProxy.h"
#include "social/friend/FriendProxy.h"
#include "social/guild/GuildInfo.h"
#include "social/guild/GuildProxy.h"
#include "ui/UIMgr.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"
#include "ui/util/VipLevelDigits.h"
#include "ui/widgets/NationalSpriteTemp.h"

namespace Zel::PlayerInfoMsg::View {

using Game::EBaseResType;
using GameBase::MDebug;
using GameBase::Language::Language;

// Each thread has its own copy, so the hook must be installed on the thread that runs Start. While
// it is empty, Start shows a fixed language text instead.
thread_local std::function<std::string()> PlayerInfoView::officialRankName;

namespace {
using UI::ViewParts::Label;
// The function shares its name with the Game namespace. A name before :: is looked up without
// regard to functions, so Game::GameProxy still means the namespace while Game() calls this
// helper.
Game::GameProxy* Game() {
    return Game::GameProxy::Instance();
}
// A missing proxy reads as 0 for every resource, so Start can draw the window without checking
// each value.
uint32_t Res(EBaseResType type) {
    return Game() ? Game()->GetBaseRes(type) : 0;
}
std::string Count(EBaseResType type) {
    return UI::UIUtil::ParseResCount(Res(type));
}
}  // namespace

void PlayerInfoView::SetVIPLevelSprite(uint32_t level, Engine::UISprite* decade, Engine::UISprite* unit) {
    if (!decade || !unit)
        return;
    UI::VipLevelDigits::Draw(level, decade, unit, UI::VipLevelDigits::OneDigitOn::Tens);
}

void PlayerInfoView::Awake() {
    Engine::SceneObject* self = gameObject();
    Engine::UIBinder parts(self);
    core = self->Find("core");
    m_template = self->Find("core/m_template");
    m_btnSetting = self->Find("core/m_btnSetting");
    m_vipSprite = parts.TryGet<Engine::UISprite>("core/m_vipSprite");
    vipLevelDecade = parts.TryGet<Engine::UISprite>("core/m_vipSprite/vipLevelDecade");
    vipLevelUnit = parts.TryGet<Engine::UISprite>("core/m_vipSprite/vipLevelUnit");
    m_photoSprite = parts.TryGet<Engine::UISprite>("core/m_photoSprite");
    // Each entry pairs the address of a label field with its path, so the loop writes the result
    // straight into the member. A new label needs its field and its path here.
    for (auto [field, path] : std::initializer_list<std::pair<Engine::Ref<Engine::UILabel>*, const char*>>{
             {&m_lvLabel, "core/m_lvLabel"},
             {&m_lvPhotoLabel, "core/m_photoSprite/m_lvPhotoLabel"},
             {&m_officialRankLabel, "core/m_officialRankLabel"},
             {&m_nameLabel, "core/m_nameLabel"},
             {&m_powerLabel, "core/m_powerLabel"},
             {&m_guildLabel, "core/m_guildLabel"},
             {&m_expLabel, "core/m_expLabel"},
             {&m_changePhotoLabel, "core/btnChangePhoto/m_changePhotoLabel"},
             {&m_changeNameLabel, "core/btnChangeName/m_changeNameLabel"},
             {&m_confimLabel, "core/btnNational/m_confimLabel"},
             {&m_idLabel, "core/m_idLabel"},
             {&m_diamondLabel, "core/m_diamondLabel"},
             {&m_arenaCoinLabel, "core/m_arenaCoinLabel"},
             {&m_crusadeCoinLabel, "core/m_crusadeCoinLabel"},
             {&m_worldBossCoinLabel, "core/m_worldBossCoinLabel"},
             {&m_guildCoinLabel, "core/m_guildCoinLabel"},
             {&m_frinedLabel, "core/m_frinedLabel"},
             {&m_energyLabel, "core/m_energyLabel"},
             {&m_energyResumeLabel, "core/m_energyResumeLabel"},
             {&m_energyResumeAllLabel, "core/m_energyResumeAllLabel"},
             {&m_superEnergyLabel, "core/m_superEnergyLabel"},
             {&m_superEnergyResumeLabel, "core/m_superEnergyResumeLabel"},
             {&m_superEnergyResumeAllLabel, "core/m_superEnergyResumeAllLabel"}})
        *field = parts.TryGet<Engine::UILabel>(path);
    m_grid = parts.TryGet<Engine::UIGrid>("core/m_scrollView/m_grid");
    m_scrollView = parts.TryGet<Engine::UIScrollView>("core/m_scrollView");
    nationalSprite = parts.TryGet<NationalSpriteTemp>("core/nationalSprite");
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    RegisterMessage("ClickChangeName", [this](const Engine::MessageArg&) { ClickChangeName(); });
    RegisterMessage("ClickChangePhoto", [this](const Engine::MessageArg&) { ClickChangePhoto(); });
    RegisterMessage("ClickSetting", [this](const Engine::MessageArg&) { ClickSetting(); });
    RegisterMessage("ClickNationalBtn", [this](const Engine::MessageArg&) { ClickNationalBtn(); });
    // InvokeRepeating and CancelInvoke refer to CountDown by this name.
    RegisterMessage("CountDown", [this](const Engine::MessageArg&) { CountDown(); });
}

void PlayerInfoView::Start() {
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    // The template serves only as the source of the copies below; hiding it keeps it from showing
    // as an extra row, and each copy is switched on separately.
    if (m_template)
        m_template->SetActive(false);
    if (Game::GameProxy* game = Game()) {
        game->setPlayerNameHendler.Add(this, &PlayerInfoView::SetPlayerNameHandler);
        game->setBaseResHandler.Add(this, &PlayerInfoView::SetBaseResHandler);
    }
    if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance)
        heroes->setStarLevelHandler.Add(this, &PlayerInfoView::SetStarLevelHandler);
    // Tells OnDestroy that there are subscriptions to undo; it stays false when Start never ran.
    m_hooked = true;
    const Game::PlayerInfo* info = Game() ? Game()->playerInfo() : nullptr;
    DrawName();
    Label(m_officialRankLabel, officialRankName ? officialRankName() : Language::GetLanguageById(14600020));
    const uint32_t level = Res(EBaseResType::Level);
    Label(m_lvLabel, Language::GetLanguageById(133900013, level));
    Label(m_lvPhotoLabel, std::to_string(level));
    const uint32_t vip = Res(EBaseResType::VipLevel);
    // VIP 0 hides the badge. The ShowVip test further down can still hide it for higher levels, so
    // it has to stay after this line.
    if (m_vipSprite)
        m_vipSprite->gameObject()->SetActive(vip != 0);
    SetVIPLevelSprite(vip, vipLevelDecade.get(), vipLevelUnit.get());
    Label(m_powerLabel,
          Language::GetLanguageById(133900014, UI::UIUtil::ParseResCount(info ? info->PlayerEffect : 0)));
    auto expRow = Game::PlayerExpData::GetPlayerExpData(level);
    // A level without an experience row gives a cap of 0, which is logged and drawn as "/0". The
    // experience itself goes through ParseResCount, while the cap is printed as plain digits.
    const uint32_t cap = expRow ? expRow->playerExp : 0;
    if (cap == 0)
        MDebug::Log("max should not equals 0,level=" + std::to_string(level));
    Label(m_expLabel,
          Language::GetLanguageById(133900016, Count(EBaseResType::Exp)) + "/" + std::to_string(cap));
    Label(m_changePhotoLabel, Language::GetLanguageById(133900017));
    Label(m_changeNameLabel, Language::GetLanguageById(133900018));
    Label(m_confimLabel, Language::GetLanguageById(19300001));
    auto* guilds = Guild::Model::GuildProxy::instance;
    // A player without a guild, or a missing guild proxy, gets the text of 133900027 in place of
    // the guild name.
    const auto guild = guilds ? guilds->MyGuildInfo() : nullptr;
    Label(m_guildLabel,
          Language::GetLanguageById(133900015, guild ? guild->name : Language::GetLanguageById(133900027)));
    Label(m_idLabel, Language::GetLanguageById(133900035, info ? info->charId : 0));
    Label(m_diamondLabel, Language::GetLanguageById(13390001, Count(EBaseResType::Diamond)));
    Label(m_arenaCoinLabel, Language::GetLanguageById(13390002, Count(EBaseResType::CoinJingJi)));
    Label(m_crusadeCoinLabel, Language::GetLanguageById(13390003, Count(EBaseResType::CoinYuanZheng)));
    Label(m_worldBossCoinLabel, Language::GetLanguageById(13390004, Count(EBaseResType::BattleValue)));
    Label(m_guildCoinLabel, Language::GetLanguageById(13390005, Res(EBaseResType::CoinGuild)));
    auto* friends = Friend::Model::FriendProxy::instance;
    Label(m_frinedLabel, Language::GetLanguageById(13390006, friends ? friends->FriendCount() : 0));
    if (m_btnSetting)
        if (auto* label = m_btnSetting->GetComponentInChildren<Engine::UILabel>(true))
            label->text(Language::GetLanguageById(10020017));
    // The label sits inside the nationality button, so its parent is what gets shown or hidden.
    // With a required playerLevel of 20, the button is hidden at level 19 and shown at 20,
    // provided the row has isShow set.
    if (m_confimLabel && m_confimLabel->gameObject()->parent()) {
        // Without the function's row there is no nationality to change.
        auto row = Game::FunctionData::GetFunctionData(Game::FunctionType::National);
        m_confimLabel->gameObject()->parent()->SetActive(row && row->isShow && level >= row->playerLevel);
    }
    if (nationalSprite)
        nationalSprite->setInfo(info ? info->nationalID : 0, true);
    if (Game() && !Game()->ShowVip() && m_vipSprite)
        m_vipSprite->gameObject()->SetActive(false);
    DrawPhoto(Res(EBaseResType::AvatarId));
    if (m_template && m_grid) {
        // The loop index is both the position in m_listObject and the index given to SetData.
        // CountDown relies on the two being equal, which holds because all copies come from one
        // template and so either all or none carry a PlayerInfoTemplate. ROW_COUNT must not exceed
        // the nine rows SetData knows.
        for (int i = 0; i < ROW_COUNT; ++i) {
            Engine::SceneObject* copy =
                Engine::SceneObject::Instantiate(m_template.get(), m_grid->gameObject());
            copy->name("row" + std::to_string(i));
            copy->SetActive(true);
            copy->localPosition({0, 0, 0});
            copy->localScale({1, 1, 1});
            if (auto* row = copy->GetComponent<PlayerInfoTemplate>()) {
                row->SetData(static_cast<uint32_t>(i));
                m_listObject.emplace_back(row);
            }
        }
        // The grid is laid out only after all copies exist, and the scroll view is reset after
        // that, so that it works from the final positions.
        m_grid->Reposition();
        if (m_scrollView)
            m_scrollView->ResetPosition();
    }
    // Starts without delay and repeats every second, which is what moves the countdowns.
    InvokeRepeating("CountDown", 0, 1);
}

// The timer is cancelled before the m_hooked test, so this happens even if Start never ran. The
// proxies are fetched again and may be gone by now, hence the null checks; handlers left behind
// would still refer to this view.
void PlayerInfoView::OnDestroy() {
    CancelInvoke("CountDown");
    if (!m_hooked)
        return;
    if (Game::GameProxy* game = Game()) {
        game->setPlayerNameHendler.RemoveAll(this);
        game->setBaseResHandler.RemoveAll(this);
    }
    if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance)
        heroes->setStarLevelHandler.RemoveAll(this);
}

// Photo id 0 is only logged, and the portrait already on screen stays.
void PlayerInfoView::DrawPhoto(uint32_t photo) {
    if (photo == 0) {
        MDebug::Log("player photoid equals 0");
        return;
    }
    UI::UIUtil::SetHeroPhoto(m_photoSprite.get(), photo);
}

// The name is read from the proxy on each call, so the handlers need not pass it on. Without
// player info the label is emptied.
void PlayerInfoView::DrawName() {
    const Game::PlayerInfo* info = Game() ? Game()->playerInfo() : nullptr;
    Label(m_nameLabel, info ? info->ColorName() : std::string());
}

void PlayerInfoView::SetPlayerNameHandler(const std::string&, const std::string&) {
    DrawName();
}

// Called for star changes of any hero; those of heroes other than the main one are ignored.
void PlayerInfoView::SetStarLevelHandler(uint64_t guid, uint32_t, uint32_t,
                                         std::shared_ptr<const Hero::Model::HeroInfo>) {
    // The name's colour follows the main hero's stars.
    if (guid == UI::GameUtil::GetMainHeroId())
        DrawName();
}

// The portrait is drawn from the value passed in, while the diamond label reads the proxy again.
// The closing CountDown runs for all types, so a spent or refilled pool shows at once rather than
// at the next tick. Labels such as level, experience and the other currencies keep what Start
// drew.
void PlayerInfoView::SetBaseResHandler(EBaseResType type, uint32_t, uint32_t value) {
    if (type == EBaseResType::AvatarId)
        DrawPhoto(value);
    if (type == EBaseResType::Diamond)
        Label(m_diamondLabel, Language::GetLanguageById(13390001, Count(EBaseResType::Diamond)));
    CountDown();
}

// Safe to call before the rows exist, as the list is then empty; a row whose reference no longer
// resolves is skipped.
void PlayerInfoView::CountDown() {
    for (size_t i = 0; i < m_listObject.size(); ++i)
        if (PlayerInfoTemplate* row = m_listObject[i].get())
            row->SetData(static_cast<uint32_t>(i));
}

// Only starts the closing animation. The window is closed by RealClose, whose registered name is
// passed along as the message.
void PlayerInfoView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void PlayerInfoView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

void PlayerInfoView::ClickChangeName() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(CHANGE_NAME_VIEW);
}

void PlayerInfoView::ClickChangePhoto() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(CHANGE_PHOTO_VIEW);
}

// The function check comes first, so a settings function that is not open leads to no window.
void PlayerInfoView::ClickSetting() {
    if (Game() && Game()->FunctionIsOpen(Game::FunctionType::Setting, true))
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            ui->Open(SETTING_VIEW);
}

void PlayerInfoView::ClickNationalBtn() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // The typed Open returns the view component, whose own Open has to be called as a second step.
    // With no UIMgr or no such view, nothing happens.
    if (auto* list = ui ? ui->Open<SelectNationalView>(SELECT_NATIONAL_VIEW) : nullptr)
        list->Open();
}

}  // namespace Zel::PlayerInfoMsg::View
