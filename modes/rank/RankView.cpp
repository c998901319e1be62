/*
 * Draws the leaderboard: eight tabs, a summary of the player's own standing and a grid of rows
 * cloned from templates. A tab leads through its position to a ranking kind, which ShowKind draws
 * from RankProxy's cache or requests from RankController. CreateItems records the kind before it
 * moves the toggles, so their change callbacks find it already shown and stop. A player row keeps
 * a copy of its entry for later clicks; the details it asks for come back through RankProxy's
 * events, which go to every subscribed row and are dropped by those whose m_show is false.
 */
#include "modes/rank/RankView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EFriendLookType.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "hero/equip/EquipNewData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/equipview/EquipNewEffect.h"
#include "items/tips/TipsView.h"
#include "modes/rank/RankController.h"
#include "modes/rank/RankProxy.h"
#include "social/friend/FriendController.h"
#include "social/guild/GuildProxy.h"
#include "ui/UIMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"
#include "ui/widgets/NationalSpriteTemp.h"

namespace Zel::Rank::View {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::RankProxy;
namespace P = Zel::Protocol;

namespace {
using UI::ViewParts::Label;
using UI::ViewParts::LabelText;
using UI::ViewParts::Part;
using UI::ViewParts::Show;

// Tab position (from 1) to kind.
constexpr int32_t kTabKinds[RankView::kTabs] = {
    P::ERankType_AllHeroEffect, P::ERankType_FiveHeroEffect, P::ERankType_Hero,  P::ERankType_CopyStars,
    P::ERankType_PlayerLevel,   P::ERankType_Weapon,         P::ERankType_Guild, P::ERankType_Crusade,
};

// An empty guild name is replaced by the WordNone text, so the label is never left with a blank
// argument.
std::string Guild(const std::string& guild) {
    return Language::GetLanguageById(10161017,
                                     guild.empty() ? Language::GetLanguageById(RankView::WordNone) : guild);
}
// Gives 0 while the game proxy or the player info does not exist yet; a row with a real character
// id then does not count as the player's own.
uint64_t MyCharId() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* info = game ? game->playerInfo() : nullptr;
    return info ? info->charId : 0;
}
// Medal sprite for ranks 1-3 with its effect, else the rank label.
void ShowMedal(Engine::SceneObject* root, uint32_t rank) {
    // Looks the parts up by name on each call, since the guild row keeps no bound widgets. Rank 3
    // shows "paihangbang_no3_icon" with effect3; rank 12 hides the medal and writes 12 into the
    // rank label.
    for (int k = 1; k <= 3; ++k) Show(root, "effect" + std::to_string(k), false);
    Show(root, "medal", rank < 4);
    Show(root, "rank", rank > 3);
    if (rank >= 1 && rank <= 3) {
        if (auto* medal = Part<Engine::UISprite>(root, "medal"))
            medal->spriteName("paihangbang_no" + std::to_string(rank) + "_icon");
        Show(root, "effect" + std::to_string(rank), true);
    } else if (rank > 3) {
        Label(root, "rank", Language::GetLanguageById(14200050, rank));
    }
}

// The strengthen and refine markers of a weapon row join the row's rotation.
void RotateMarkers(Engine::SceneObject* row, EquipNew::EquipNewEffectManager* rotation) {
    for (const char* part : {"strengthen", "refineSprite"}) {
        Engine::SceneObject* o = row->Find(part);
        if (!o)
            continue;
        // The component is looked up before it is added, so a row filled again reuses its marker
        // instead of collecting a second one.
        auto* marker = o->GetComponent<EquipNew::EquipNewEffect>();
        if (!marker)
            marker = o->AddComponent<EquipNew::EquipNewEffect>();
        marker->manager = rotation;
        marker->isOpen = true;
        marker->SetColor(1);
        // The marker joins last, once its manager, open state and colour are set.
        rotation->AddItem(marker);
    }
}
}  // namespace

// --- player row

void RankTemplate2::Awake() {
    // Binding may already have happened through SetData; the messages are registered here only.
    Bind();
    RegisterMessage("ReleaseButton", [this](const Engine::MessageArg&) { ReleaseButton(); });
    RegisterMessage("PressButton", [this](const Engine::MessageArg&) { PressButton(); });
}

void RankTemplate2::Bind() {
    // The guard does more than save lookups: a second pass would append the star sprites to stars
    // again.
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* self = gameObject();
    vip = Part<Engine::UISprite>(self, "vip");
    portrait = Part<Engine::UISprite>(self, "portrait");
    medal = Part<Engine::UISprite>(self, "medal");
    star = Part<Engine::UISprite>(self, "star");
    refineSprite = Part<Engine::UISprite>(self, "refineSprite");
    level = Part<Engine::UILabel>(self, "level");
    heroLevel = Part<Engine::UILabel>(self, "heroLevel");
    name = Part<Engine::UILabel>(self, "name");
    guild = Part<Engine::UILabel>(self, "guild");
    rank = Part<Engine::UILabel>(self, "rank");
    content = Part<Engine::UILabel>(self, "content");
    strengthen = Part<Engine::UILabel>(self, "strengthen");
    refine = Part<Engine::UILabel>(self, "refine");
    // Only sprites that exist are appended, so stars can hold fewer than five, and readers go by
    // its size.
    for (int k = 1; k <= 5; ++k)
        if (auto* s = Part<Engine::UISprite>(self, "stars/s" + std::to_string(k)))
            stars.emplace_back(s);
    button = self->GetComponent<Engine::UIButton>();
    weaponDecoration = self->Find("weapon");
    for (size_t k = 0; k < rankEffects.size(); ++k)
        rankEffects[k] = self->Find("effect" + std::to_string(k + 1));
    flag = Part<PlayerInfoMsg::View::NationalSpriteTemp>(self, "flag");
}

void RankTemplate2::Start() {
    // Without a proxy the row stays unsubscribed, and m_subscribed tells OnDestroy that there is
    // nothing to remove.
    if (RankProxy* proxy = RankProxy::Instance()) {
        proxy->showFileHeroDelegate.Add(this, &RankTemplate2::OnFiveHero);
        proxy->showHeroDelegate.Add(this, &RankTemplate2::OnHero);
        proxy->showWeaponDelegate.Add(this, &RankTemplate2::OnWeapon);
        m_subscribed = true;
    }
}

void RankTemplate2::OnDestroy() {
    // The proxy is fetched again because it may be gone before the row is. While it lives, the
    // three handlers must be removed, or its events would keep calling a destroyed row.
    if (m_subscribed)
        if (RankProxy* proxy = RankProxy::Instance()) {
            proxy->showFileHeroDelegate.Remove(this, &RankTemplate2::OnFiveHero);
            proxy->showHeroDelegate.Remove(this, &RankTemplate2::OnHero);
            proxy->showWeaponDelegate.Remove(this, &RankTemplate2::OnWeapon);
        }
}

std::string RankTemplate2::Text(const char* part) const {
    return LabelText(gameObject(), part);
}

bool RankTemplate2::IsMine() const {
    // Own rows are told apart by character id alone; clicks and tips are refused for them.
    return m_cr.charid() == MyCharId();
}

Engine::SceneObject* RankTemplate2::PortraitObject() const {
    return portrait ? portrait->gameObject() : nullptr;
}

// Works like ShowMedal but on the bound widgets. All effects go off first, so a reused row that
// moves from place 1 to place 5 loses the effect as well as the medal.
void RankTemplate2::SetRankMedal(uint32_t place) {
    for (const auto& effect : rankEffects) Show(effect.get(), false);
    Show(medal, place < 4);
    Show(rank, place > 3);
    if (place >= 1 && place <= 3) {
        if (medal)
            medal->spriteName("paihangbang_no" + std::to_string(place) + "_icon");
        Show(rankEffects[place - 1].get(), true);
    } else if (place > 3) {
        Label(rank, Language::GetLanguageById(14200050, place));
    }
}

void RankTemplate2::SetData(const P::ClientRank& cr, int32_t type) {
    // The row may be filled before its Awake, so the widgets are bound here if needed.
    Bind();
    // The entry is copied because the click handlers need its character, template and instance ids
    // long after the caller's list may have been replaced.
    m_cr = cr;
    m_type = type;
    // A reused row must not answer a request made for its former entry.
    m_show = false;
    Label(name, cr.playername());
    Label(guild, Guild(cr.playerguild()));
    Show(level, false);
    Label(heroLevel, std::to_string(cr.playerlev()));
    Show(heroLevel, type == P::ERankType_Hero);
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // The badge needs both a nonzero level and the game's consent through ShowVip; without a game
    // proxy it stays hidden.
    Show(vip, cr.viplev() != 0 && game && game->ShowVip());
    if (vip)
        vip->spriteName(UI::UIUtil::GetBaseVipResIcon(cr.viplev()));
    if (flag)
        flag->setInfo(cr.nationalid(), false);
    Show(star, type == P::ERankType_CopyStars);
    // Stars are hidden for every kind; only the hero branch below turns some back on.
    for (const auto& s : stars) Show(s, false);
    Show(weaponDecoration.get(), type == P::ERankType_Weapon);
    // A reused row's markers leave the rotation first (which hides them).
    if (EquipNew::EquipNewEffectManager* rotation = effectManager.get())
        rotation->Reset();
    // These three start hidden, and the weapon branch shows only those whose level is not zero.
    Show(strengthen, false);
    Show(refine, false);
    Show(refineSprite, false);
    if (type == P::ERankType_Weapon) {
        if (auto row = Hero::Model::EquipNewData::GetEquipNewData(cr.templateid()); row && portrait) {
            portrait->spriteName(row->icon);
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                portrait->atlas(ui->GetAtlas(row->atlas));
        }
        // One number carries both levels: the last three digits are the strengthen level and the
        // thousands the refine level. 12045 gives strengthen 45 and refine 12; 45 gives strengthen
        // 45 and refine 0.
        const uint32_t strengthenLevel = cr.instancevalue() % 1000, refineLevel = cr.instancevalue() / 1000;
        if (strengthenLevel != 0) {
            Show(strengthen, true);
            Label(strengthen, Language::GetLanguageById(10410010, strengthenLevel));
        }
        if (refineLevel != 0) {
            Show(refine, true);
            Show(refineSprite, true);
            Label(refine, std::to_string(refineLevel));
        }
        // The markers rotate only when both are present; a single one simply stays visible. The
        // manager is added on first need and kept for later fills of the same row.
        if (strengthenLevel != 0 && refineLevel != 0) {
            if (!effectManager)
                effectManager = gameObject()->AddComponent<EquipNew::EquipNewEffectManager>();
            RotateMarkers(gameObject(), effectManager.get());
        }
    } else if (type == P::ERankType_Hero) {
        // A template id without hero data leaves the portrait as it was and all stars hidden.
        if (auto row = Hero::Model::HeroData::GetHeroData(cr.templateid())) {
            if (portrait) {
                portrait->spriteName(row->iconName);
                if (UI::UIMgr* ui = UI::UIMgr::Instance())
                    portrait->atlas(ui->GetAtlas(row->iconAtlas100));
            }
            // Bounded by the sprites found: a baseStar of 7 with five sprites lights five.
            for (uint32_t k = 0; k < stars.size() && k < row->baseStar; ++k) Show(stars[k], true);
        }
    } else if (portrait) {
        // Every kind other than weapon and hero shows the player's own photo.
        UI::UIUtil::SetHeroPhoto(portrait.get(), cr.photo());
    }
    SetRankMedal(cr.rank());
    if (content) {
        // A nonzero isGodRank is itself the word id of the caption. Taking it first also keeps
        // GetIndex from being asked about a kind that has no tab, which it would log as an error.
        if (isGodRank != 0)
            content->text(Language::GetLanguageById(isGodRank) + "：" +
                          UI::UIUtil::ParseResCount(cr.value()));
        else
            content->text(Language::GetLanguageById(RankView::WordValueBase + RankView::GetIndex(type),
                                                    UI::UIUtil::ParseResCount(cr.value())));
        content->fontSize(type == P::ERankType_FiveHeroEffect ? 28 : 32);
    }
}

// Fills the same row from a different record, one that carries a server name and a guild name
// beside the ranking data.
void RankTemplate2::SetCGRankData(const P::CGCenterRankInfo& info) {
    Bind();
    const P::CenterRankInfo& r = info.rank_info();
    // From here on ReleaseButton ignores clicks on this row.
    isCGRank = true;
    m_show = false;
    // Cleared first, so that no template or instance id of an earlier entry survives beside the
    // three fields set below.
    m_cr.Clear();
    m_cr.set_charid(r.charid());
    m_cr.set_rank(r.rank());
    m_cr.set_value(r.value());
    Label(name, r.charname() + "." + r.servername());
    Label(guild, Language::GetLanguageById(19383081) + info.guild_name());
    Show(level, false);
    Show(heroLevel, false);
    Show(vip, false);
    Show(star, false);
    Show(weaponDecoration.get(), false);
    Show(strengthen, false);
    Show(refine, false);
    Show(refineSprite, false);
    for (const auto& s : stars) Show(s, false);
    if (flag)
        flag->setInfo(r.nationalid(), false);
    if (portrait)
        UI::UIUtil::SetHeroPhoto(portrait.get(), r.photo());
    SetRankMedal(r.rank());
    if (content) {
        // Here isGodRank is used as the word id without a test for 0, so it has to be set before
        // this call.
        content->text(Language::GetLanguageById(isGodRank) + "：" + UI::UIUtil::ParseResCount(r.value()));
        content->fontSize(32);
    }
}

// Decides what a click opens. Kinds that rank a player as a whole, and the god kinds, lead to the
// player's info; the others lead to the tips of the ranked thing.
void RankTemplate2::ReleaseButton() {
    if (isCGRank || IsMine())
        return;
    switch (m_type) {
        case P::ERankType_PlayerLevel:
        case P::ERankType_AllHeroEffect:
        case P::ERankType_FiveHeroEffect:
        case P::ERankType_CopyStars:
        case P::ERankType_Crusade:
            break;
        default:
            // Both ends of the god range are included, so these kinds leave the switch and reach
            // the request below.
            if (m_type < P::ERankType_God_DiamonCost || m_type > P::ERankType_God_RechargeScoreCost) {
                ClickShowTips(gameObject(), true);
                return;
            }
    }
    if (Friend::Controller::FriendController* friends = Friend::Controller::FriendController::Instance())
        friends->RequestTargetUserInfo(m_cr.charid(), Game::EFriendLookType::LookInfo);
}

void RankTemplate2::ClickShowTips(Engine::SceneObject*, bool show) {
    if (IsMine())
        return;
    // Set before the request goes out, because the answer handlers drop everything while it is
    // false.
    m_show = show;
    if (Controller::RankController* c = Controller::RankController::Instance()) {
        // Each kind needs its own key: a hero is named by its template id, a weapon by its
        // instance id and the formation by the character alone. Other kinds send nothing.
        if (m_type == P::ERankType_Hero)
            c->RequestRankHero(m_cr.charid(), m_cr.templateid());
        else if (m_type == P::ERankType_Weapon)
            c->RequestRankWeapon(m_cr.charid(), m_cr.instanceid());
        else if (m_type == P::ERankType_FiveHeroEffect)
            c->RequestRankFiveHero(m_cr.charid(), P::ChangeFormationType_Invalid);
    }
    // Get is used rather than Open, so hiding does not bring up a tips view just to close it.
    if (!show)
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto* tips = ui->Get<Tips::View::TipsView>(Tips::View::TipsView::m_strPrefabPath))
                tips->CloseTips();
}

void RankTemplate2::OnFiveHero(std::shared_ptr<const P::ClientArenaOpponent> opponent) {
    // The event reaches every subscribed row; those that asked for nothing leave here. OnHero and
    // OnWeapon filter the same way.
    if (!m_show)
        return;
    if (auto* tips = Tips::View::TipsView::Open())
        tips->SetTips(opponent, PortraitObject(), Engine::Vector3{});
}

void RankTemplate2::OnHero(std::shared_ptr<const Hero::Model::HeroInfo> hero) {
    if (!m_show)
        return;
    if (auto* tips = Tips::View::TipsView::Open())
        tips->SetTips(hero, PortraitObject());
}

void RankTemplate2::OnWeapon(std::shared_ptr<const Hero::Model::EquipNewData> weapon) {
    if (!m_show)
        return;
    if (auto* tips = Tips::View::TipsView::Open())
        tips->SetTips(weapon, PortraitObject(), nullptr);
}

// --- guild row

void RankTemplateGuild::SetData(const P::ClientRank& cr, int32_t type) {
    // A guild row reads the shared record differently: playerguild is the headline, playername the
    // leader, and photo the number that names a sprite in the "guild_icon" atlas. The value is
    // printed in full, without the shortening ParseResCount call of the player rows.
    Engine::SceneObject* self = gameObject();
    Label(self, "name", cr.playerguild());
    Label(self, "leader", Language::GetLanguageById(10161020, cr.playername()));
    ShowMedal(self, cr.rank());
    if (auto* portrait = Part<Engine::UISprite>(self, "portrait")) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            portrait->atlas(ui->GetAtlas("guild_icon"));
        portrait->spriteName(std::to_string(cr.photo()));
    }
    if (auto* content = Part<Engine::UILabel>(self, "content")) {
        content->text(Language::GetLanguageById(RankView::WordValueBase + RankView::GetIndex(type),
                                                std::to_string(cr.value())));
        content->fontSize(32);
    }
}

// --- the leaderboard

int32_t RankView::GetType(int32_t index) {
    // Positions count from 1, so 1 to 8 are valid; 0 and 9 are logged and give ERankType_None.
    if (index < 1 || index > kTabs) {
        MDebug::LogError("GetType index not process,index=" + std::to_string(index));
        return P::ERankType_None;
    }
    return kTabKinds[index - 1];
}

int32_t RankView::GetIndex(int32_t type) {
    // The reverse of GetType: ERankType_Hero stands at array index 2 and gives 3. A kind without a
    // tab gives 0 after logging, so callers that add the result to a word base get the base
    // itself.
    for (int k = 0; k < kTabs; ++k)
        if (kTabKinds[k] == type)
            return k + 1;
    // The name lookup is made only for a known enum value; any other number is logged as digits.
    const std::string name = P::ERankType_IsValid(type) ? P::ERankType_Name(static_cast<P::ERankType>(type))
                                                        : std::to_string(type);
    MDebug::LogError("GetIndex type not process,type=" + name);
    return 0;
}

void RankView::InitFixedObjects() {
    closeAniType = UI::UIUtil::EViewAniType::NormalView;
    Engine::SceneObject* self = gameObject();
    // Part names count from 1 and the arrays from 0; the same shift returns wherever a tab
    // position is used.
    for (int k = 0; k < kTabs; ++k) {
        const std::string tab = "core/tabs/tab" + std::to_string(k + 1);
        m_listToggleBtn[k] = Part<Engine::UIToggle>(self, tab);
        m_listToggleLabel[k] = Part<Engine::UILabel>(self, tab + "/label");
        m_listSpriteChip[k] = Part<Engine::UISprite>(self, tab + "/chip");
        // All tabs share one handler, which finds the position by comparing the toggle it receives
        // with m_listToggleBtn.
        if (Engine::UIToggle* toggle = m_listToggleBtn[k].get())
            toggle->onChange.Add(this, [this](Engine::UIToggle* t) { ClickToggle(t); });
    }
    // The order matters: Rows() takes index 1, the grid, as the parent of new rows, while
    // CreateItems clears both parents.
    m_listTransform = {self->Find("core/sv/top"), self->Find("core/sv/grid")};
    m_grid = Part<Engine::UIGrid>(self, "core/sv/grid");
    m_scrollView = Part<Engine::UIScrollView>(self, "core/sv");
    for (int k = 0; k < 3; ++k) {
        m_listLabelValue[k] = Part<Engine::UILabel>(self, "core/summary/value" + std::to_string(k + 1));
        m_listSpriteValue[k] = Part<Engine::UISprite>(self, "core/summary/icon" + std::to_string(k + 1));
        // CreateItems picks from these by index: core/template3 for guild rows and core/template2
        // for all others.
        m_listTemplate[k] = self->Find("core/template" + std::to_string(k + 1));
    }
    m_spriteStar = Part<Engine::UISprite>(self, "core/summary/star");
}

void RankView::OnStartProc() {
    Engine::SceneObject* self = gameObject();
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : self, UI::UIUtil::EViewAniType::NormalView);
    // One group number goes to all the tabs, which makes them a single set of toggles; without a
    // UI manager it is 0.
    const int group = UI::UIMgr::Instance() ? UI::UIMgr::Instance()->ToggleGroupIndex() : 0;
    for (int k = 0; k < kTabs; ++k) {
        if (Engine::UIToggle* toggle = m_listToggleBtn[k].get())
            toggle->group = group;
        if (Engine::UILabel* label = m_listToggleLabel[k].get())
            label->text(Language::GetLanguageById(WordTabBase + static_cast<uint32_t>(k + 1)));
        if (Engine::UISprite* chip = m_listSpriteChip[k].get())
            chip->gameObject()->SetActive(false);
    }
    Game::GameProxy* game = Game::GameProxy::Instance();
    // The tab numbers have to agree with kTabKinds, where position 8 is the crusade and position 4
    // the stars. Both tabs stay hidden when there is no game proxy.
    Show(self, "core/tabs/tab8", game && game->FunctionIsOpen(Game::FunctionType::CrusadeRanking, false));
    Show(self, "core/tabs/tab4", game && game->FunctionIsOpen(Game::FunctionType::StarRanking, false));
    // The templates only serve as patterns; each copy is switched on when it is made.
    for (const auto& tmpl : m_listTemplate)
        if (tmpl)
            tmpl->SetActive(false);
}

void RankView::ClickToggle(Engine::UIToggle* toggle) {
    // The change event also comes from the tab being switched off, and only the one switched on
    // may choose the kind.
    if (!toggle || !toggle->value())
        return;
    int32_t index = 0;
    for (int k = 0; k < kTabs; ++k)
        if (m_listToggleBtn[k].get() == toggle)
            index = k + 1;
    // The first tab to come on is the default choice at opening and stays silent; later ones play
    // the click sound.
    if (!_hasChosenDefaultTab)
        _hasChosenDefaultTab = true;
    else
        UI::SoundMgr::PlayUI(gameObject(), UI::EUISoundType::On);
    ShowKind(GetType(index));
}

// Does not switch the tab on. It shows the kind of a tab whose toggle is already on, and otherwise
// does nothing.
void RankView::SelectToggle(int32_t index) {
    if (index < 1 || index > kTabs)
        return;
    Engine::UIToggle* toggle = m_listToggleBtn[index - 1].get();
    if (toggle && toggle->value())
        ShowKind(GetType(index));
}

void RankView::ShowKind(int32_t type) {
    if (type == m_shownType)
        return;  // the tab was switched on by the rows of its own kind
    const RankProxy* proxy = RankProxy::Instance();
    // HasRanking is true only when lists are stored, which is what allows the pointer to be
    // dereferenced in the next step.
    if (proxy && proxy->HasRanking(type)) {
        CreateItems(*proxy->GetClientRankList(type), type);
        return;
    }
    // m_shownType is left alone while the request runs, so the former rows stay in place until
    // CreateItems is called with the new ranking.
    if (Controller::RankController* c = Controller::RankController::Instance())
        c->RequestRankData(type, false);
}

Engine::SceneObject* RankView::Rows() const {
    return m_listTransform[1].get();
}

size_t RankView::RowCount() const {
    Engine::SceneObject* rows = Rows();
    return rows ? rows->children().size() : 0;
}

std::string RankView::Summary(int i) const {
    // Counts from 1 like the part names; a number outside 1 to 3 or a missing label gives an empty
    // string.
    Engine::UILabel* label = i >= 1 && i <= 3 ? m_listLabelValue[i - 1].get() : nullptr;
    return label ? label->text() : std::string();
}

void RankView::CreateItems(const std::vector<P::ClientRankList>& list, int32_t type) {
    // The arena ranking is not drawn here; returning before anything is touched keeps the current
    // rows and tabs.
    if (type == P::ERankType_Arena)
        return;
    // Must come before the toggles are moved below. Switching one on can call ClickToggle, and
    // ShowKind would otherwise draw or request the same kind again.
    m_shownType = type;
    for (const auto& parent : m_listTransform) UI::TransformUtil::ClearChildren(parent.get(), true);
    // The previous kind may have hidden the third icon, so all are shown again before the switch
    // below decides. Going from the guild tab to the weapon tab needs this.
    for (auto& icon : m_listSpriteValue)
        if (icon)
            icon->gameObject()->SetActive(true);
    const int32_t index = GetIndex(type);
    // Also used when the ranking was not opened by a tab click, so the lit tab follows the rows. A
    // kind without a tab has index 0, which matches no position and turns every toggle off.
    for (int k = 0; k < kTabs; ++k)
        if (Engine::UIToggle* toggle = m_listToggleBtn[k].get())
            toggle->value(k + 1 == index);
    // Takes the line number from 1 to 3 and skips a label that the view lacks.
    auto set = [this](int i, std::string text) {
        if (Engine::UILabel* label = m_listLabelValue[i - 1].get())
            label->text(std::move(text));
    };
    auto hideIcon3 = [this] {
        if (m_listSpriteValue[2])
            m_listSpriteValue[2]->gameObject()->SetActive(false);
    };
    const uint32_t valueWord = WordValueBase + static_cast<uint32_t>(index);
    const uint32_t nameWord = WordNameBase + static_cast<uint32_t>(index);
    if (!list.empty()) {
        // Only the first ranking of the list is drawn; an own rank of 0 is worded as not ranked.
        const P::ClientRankList& r = list.front();
        set(1, r.myrank() == 0
                   ? Language::GetLanguageById(WordMyRank, Language::GetLanguageById(WordNotRanked))
                   : Language::GetLanguageById(WordMyRank, r.myrank()));
        if (m_spriteStar)
            m_spriteStar->gameObject()->SetActive(type == P::ERankType_CopyStars);
        // Weapon and hero use all three summary lines: rank, name of the player's own item, and
        // value. The other kinds have one figure less and hide the third icon.
        switch (type) {
            case P::ERankType_Weapon: {
                auto row = Hero::Model::EquipNewData::GetEquipNewData(r.templateid());
                set(2, Language::GetLanguageById(
                           nameWord, row ? row->NameWithColor() : Language::GetLanguageById(WordNone)));
                set(3, Language::GetLanguageById(valueWord, r.myvalue()));
                break;
            }
            case P::ERankType_Hero: {
                auto row = Hero::Model::HeroData::GetHeroData(r.templateid());
                if (!row) {
                    MDebug::LogError("hero is not exist");
                    break;
                }
                set(2, Language::GetLanguageById(nameWord, row->NameWithColor()));
                set(3, Language::GetLanguageById(valueWord, r.myvalue()));
                break;
            }
            case P::ERankType_CopyStars:
                set(2, Language::GetLanguageById(nameWord, r.myvalue()));
                hideIcon3();
                break;
            case P::ERankType_Guild: {
                const Guild::Model::GuildProxy* guilds = Guild::Model::GuildProxy::Instance();
                const auto* mine = guilds ? guilds->MyGuildInfo().get() : nullptr;
                const std::string none = Language::GetLanguageById(WordNone);
                set(1, Language::GetLanguageById(WordMyGuild, mine ? mine->name : none));
                set(2, mine ? Language::GetLanguageById(WordGuildRank, r.myrank())
                            : Language::GetLanguageById(WordGuildRank, none));
                hideIcon3();
                break;
            }
            default:
                set(2, Language::GetLanguageById(valueWord, r.myvalue()));
                hideIcon3();
                break;
        }
        Engine::SceneObject* tmpl = m_listTemplate[type == P::ERankType_Guild ? 2 : 1].get();
        Engine::SceneObject* parent = Rows();
        // Rows follow the order of the received items; nothing is sorted here.
        if (tmpl && parent)
            for (const P::ClientRank& entry : r.items()) {
                Engine::SceneObject* row = Engine::SceneObject::Instantiate(tmpl, parent);
                // The copy comes from a template that OnStartProc switched off, so it has to be
                // switched on itself.
                row->SetActive(true);
                row->localPosition({0, 0, 0});
                row->localScale({1, 1, 1});
                // The filler is found through the common row interface, so this loop serves player
                // and guild rows alike.
                if (auto* filler = row->GetComponent<RankTemplateInterface>())
                    filler->SetData(entry, type);
            }
    }
    // Runs for an empty list too, since the old rows have been cleared by then. The grid places
    // the rows before the scroll view goes back to its start.
    if (Engine::UIGrid* grid = m_grid.get())
        grid->Reposition();
    if (Engine::UIScrollView* sv = m_scrollView.get())
        sv->ResetPosition();
}

}  // namespace Zel::Rank::View
