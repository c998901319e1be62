/*
 * Fills a player card from one of three server records: a profile reply, a server-war entry or a
 * ghost-rank entry. Each CreateFormationHeros overload stores a copy of its record, rebuilds the
 * shared formation list as HeroInfo objects and calls ShowPlayer, which writes the labels at once
 * and starts a coroutine for the models. That coroutine waits a frame, then puts hero i of
 * formation into container i and ends with FinishFigure, which makes the figure turnable and
 * clickable. A click looks the hero up in formation again and opens a hero card, so the list has
 * to stay in step with the figures on screen.
 */
#include "social/friend/FriendDetailInfoView.h"

#include <algorithm>

#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerExpData.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroUtil.h"
#include "heroscreens/view/HeroFigure.h"
#include "heroscreens/view/HeroPlayAniAndRotate.h"
#include "protocol/proto/shared_records.pb.h"
#include "social/friend/FriendHeroInfoView.h"
#include "social/friend/FriendInfoView.h"
#include "ui/UIMgr.h"
#include "ui/effect/ParticleSystemScaler.h"
#include "ui/effect/RenderChanger.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Friend::View {

using GameBase::MDebug;
using GameBase::Language::Language;
using Hero::Model::HeroInfo;

namespace {
// Collects container0, container1 and so on until a number is missing, so the numbering must have
// no gaps: with 0, 1 and 3 present, just the first two are returned. The order matters, because
// the hero at index i of formation is placed in container i.
std::vector<Engine::SceneObject*> Containers(Engine::SceneObject* view) {
    std::vector<Engine::SceneObject*> out;
    for (int i = 0;; ++i) {
        Engine::SceneObject* c = view->Find("core/models/container" + std::to_string(i));
        if (!c)
            return out;
        out.push_back(c);
    }
}
}  // namespace

// Parts are looked up by path and may be absent from the prefab, which is why ShowPlayer tests the
// labels before writing to them. The message names registered at the end are matched as strings:
// "RealClose" is the same name ClickClick hands to the closing animation.
void FriendDetailInfoView::Awake() {
    const Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    m_photoSprite = parts.TryGet<Engine::UISprite>("core/photo");
    m_lvLabel = parts.TryGet<Engine::UILabel>("core/level");
    m_nameLabel = parts.TryGet<Engine::UILabel>("core/name");
    m_vipSprite = parts.TryGet<Engine::UISprite>("core/vip");
    vipLevelDecade = parts.TryGet<Engine::UISprite>("core/vip/decade");
    vipLevelUnit = parts.TryGet<Engine::UISprite>("core/vip/unit");
    m_idLabel = parts.TryGet<Engine::UILabel>("core/id");
    bg = parts.TryGet<Engine::UITexture>("core/bg");
    nameBg = parts.TryGet<Engine::UISprite>("core/nameBg");
    m_comboTitle = parts.TryGet<Engine::UILabel>("core/comboTitle");
    m_comboSkill = parts.TryGet<Engine::UILabel>("core/comboSkill");
    m_activatedFateTitle = parts.TryGet<Engine::UILabel>("core/fateTitle");
    m_activatedFate = parts.TryGet<Engine::UILabel>("core/fate");
    m_noCombo = parts.TryGet<Engine::UILabel>("core/noCombo");
    m_powerEffect = parts.TryGet<Engine::UILabel>("core/power");
    for (Engine::SceneObject* container : Containers(gameObject()))
        m_modelContainerList.emplace_back(container);
    RegisterMessage("ClickClick", [this](const Engine::MessageArg&) { ClickClick(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void FriendDetailInfoView::Start() {
    UI::UIUtil::SetLanguageTexture(bg.get(), std::string("texture/") + TEXTURE_BG);
}

// Converts a full hero record from the profile reply. The HeroInfo constructor takes the whole
// message, and the lines after it override the values this card treats differently.
std::shared_ptr<HeroInfo> FriendDetailInfoView::SetOtherHeroInfo(const Protocol::ClientHeroInfo& hero) {
    auto info = std::make_shared<HeroInfo>(hero);
    // An entry without a template is an empty slot, not a piece to show.
    std::erase_if(info->equipNewList, [](const auto& piece) { return !piece || piece->TemplateId() == 0; });
    // The guid is replaced by the template id because ClickModel compares the clicked hero id with
    // guid. The battle-record overload does the same, so one lookup serves all three sources.
    info->guid = hero.templateid();
    // Keeps the low byte of evolutionlevel as the star level: a value of 261 (0x105) gives 5.
    info->StarLevel(hero.evolutionlevel() & 0xFF);
    info->StrengthenLevel(static_cast<uint16_t>(hero.forcelevel()));
    info->isActivateFashion = hero.fashionid() != 0;
    return info;
}

std::shared_ptr<HeroInfo> FriendDetailInfoView::SetOtherHeroInfo(const Protocol::ClientBattleHero& hero) {
    // A battle record names the template and the levels only: the card shows that much and no more.
    auto info = std::make_shared<HeroInfo>(hero.templateid(), hero.level(), 0);
    info->guid = hero.templateid();
    info->StarLevel(hero.evolutionlevel() & 0xFF);
    info->StrengthenLevel(static_cast<uint16_t>(hero.forcelevel()));
    info->wingsLevel = hero.wingslevel();
    info->fashionLv = hero.fashion_lv();
    // Pieces with template 0 are skipped here for the same reason they are erased in the profile
    // overload. A kept piece carries its template, strengthen level and refine level and nothing
    // else.
    for (const auto& piece : hero.equipnew())
        if (piece.templateid() != 0)
            info->equipNewList.push_back(std::make_shared<Hero::Model::EquipNewInfo>(
                piece.templateid(), piece.strenglevel(), piece.refinelevel()));
    // War and ghost entries show no costume.
    info->isActivateFashion = false;
    return info;
}

// The message is copied into tempmsg because LoadHeroModel reads it a frame later, when the
// caller's reference may no longer be valid. Both the copy and formation must be filled before
// ShowPlayer starts that coroutine.
void FriendDetailInfoView::CreateFormationHeros(const Protocol::LOBBY2CLIENTGetTargetUserInfoRet& msg) {
    tempmsg = msg;
    formation.clear();
    for (const auto& hero : msg.formationhero()) formation.push_back(SetOtherHeroInfo(hero));
    ShowPlayer(msg, Source::Profile);
}

void FriendDetailInfoView::CreateFormationHeros(const Protocol::ClientServerWarPlayer& entry) {
    tempServerWarmsg = entry;
    formation.clear();
    for (const auto& hero : entry.battle_player().hero()) formation.push_back(SetOtherHeroInfo(hero));
    // The temporary header lives only for this call. That is enough, since ShowPlayer reads it
    // before returning and the coroutine works from formation and the stored entry.
    ShowPlayer(Header(entry.battle_player()), Source::ServerWar);
}

void FriendDetailInfoView::CreateFormationHeros(const Protocol::ClientBattlePlayer& ghostRankPlayer) {
    tempGhostRankInfo = ghostRankPlayer;
    formation.clear();
    for (const auto& hero : ghostRankPlayer.hero()) formation.push_back(SetOtherHeroInfo(hero));
    ShowPlayer(Header(ghostRankPlayer), Source::GhostRank);
}

// Rewrites a battle player as a profile reply so that ShowPlayer can handle all sources with one
// set of label code. Fields not set here keep their protobuf defaults, and the heroes travel
// through formation instead.
Protocol::LOBBY2CLIENTGetTargetUserInfoRet FriendDetailInfoView::Header(
    const Protocol::ClientBattlePlayer& player) {
    Protocol::LOBBY2CLIENTGetTargetUserInfoRet header;
    header.set_ret(0);
    header.set_dstcharid(player.charid());
    header.set_charname(player.charname());
    header.set_photo(player.photo());
    header.set_charlevel(player.charlevel());
    header.set_viplevel(player.viplevel());
    // The 64-bit power wins whenever the sender set it, even to zero; otherwise the older-width
    // field is used.
    header.set_effect(player.has_effect64() ? player.effect64() : player.effect());
    return header;
}

void FriendDetailInfoView::ShowPlayer(const Protocol::LOBBY2CLIENTGetTargetUserInfoRet& msg, Source source) {
    for (auto [label, word] :
         {std::pair{m_comboTitle.get(), WordCombo}, std::pair{m_activatedFateTitle.get(), WordFate},
          std::pair{m_noCombo.get(), WordNoCombo}})
        if (label)
            label->text(Language::GetLanguageById(word));
    if (m_idLabel)
        m_idLabel->text(Language::GetLanguageById(WordId, std::to_string(msg.dstcharid())));
    // A photo id of 0 leaves the sprite as it is.
    if (msg.photo() != 0)
        UI::UIUtil::SetHeroPhoto(m_photoSprite.get(), msg.photo());
    if (m_lvLabel)
        m_lvLabel->text(std::to_string(msg.charlevel()));
    if (m_nameLabel)
        m_nameLabel->text(msg.charname());
    // Has to follow the id and name texts, because it reads the widths of both labels. The wider
    // one plus 20 is used: widths of 120 and 90 give 140, and a missing label counts as 0.
    if (nameBg)
        nameBg->width(std::max(m_idLabel ? m_idLabel->width() : 0, m_nameLabel ? m_nameLabel->width() : 0) +
                      20);
    // The VIP badge as on the short card: only in editions that show VIP.
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (m_vipSprite)
        m_vipSprite->gameObject()->SetActive(msg.viplevel() != 0 && game && game->ShowVip());
    FriendInfoView::SetVIPLevelSprite(msg.viplevel(), vipLevelDecade.get(), vipLevelUnit.get());
    if (m_powerEffect)
        m_powerEffect->text(Language::GetLanguageById(WordPower, msg.effect()));
    // The source picks the loader because the figures are captioned differently: a profile shows
    // the player's own name over a main hero, while the two ranking sources show each hero's full
    // name.
    switch (source) {
        case Source::Profile:
            StartCoroutine(LoadHeroModel(), "LoadHeroModel");
            break;
        case Source::ServerWar:
            StartCoroutine(ServerWarLoadHeroModel(), "ServerWarLoadHeroModel");
            break;
        case Source::GhostRank:
            StartCoroutine(GhostRankLoadHeroModel(), "GhostRankLoadHeroModel");
            break;
    }
}

// Gathers what both loaders need once the frame has passed: the containers, the level cap row for
// the player's level, and the panel's sorting order, or 0 without a panel. Empty container entries
// are dropped and the rest close up, so hero i goes to the i-th remaining place. With six heroes
// and five places, the sixth is logged and not shown.
FriendDetailInfoView::FigurePlaces FriendDetailInfoView::Places(uint32_t level) {
    FigurePlaces places;
    for (const auto& container : m_modelContainerList)
        if (container)
            places.containers.push_back(container.get());
    if (formation.size() > places.containers.size())
        MDebug::LogWarning("friends: " + std::to_string(formation.size()) + " formation heroes, " +
                           std::to_string(places.containers.size()) + " places; the rest are not shown");
    places.cap = Game::PlayerExpData::GetPlayerExpData(level);
    const Engine::UIPanel* panel = gameObject()->GetComponent<Engine::UIPanel>();
    places.order = panel ? panel->sortingOrder() : 0;
    return places;
}

Engine::Task FriendDetailInfoView::LoadHeroModel() {
    co_await Engine::NextFrame();
    const FigurePlaces places = Places(tempmsg ? tempmsg->charlevel() : 0);
    const std::vector<Engine::SceneObject*>& containers = places.containers;
    const auto& cap = places.cap;
    const int order = places.order;
    const auto& mains = Game::GameData::GetGameData().createPlayerId;
    // Bounded by both lists, since either can be the shorter one. Nothing in the loop suspends, so
    // the container pointers gathered above are used within the same resumption.
    for (size_t i = 0; i < formation.size() && i < containers.size(); ++i) {
        const std::shared_ptr<HeroInfo>& hero = formation[i];
        Battle::Soldier::SoldierInstance* si =
            Battle::Soldier::SoldierInstance::CreateSoldierInstance(hero, "show");
        // A hero without an instance leaves its place empty; the index still advances, so the
        // heroes after it keep their own containers.
        if (!si)
            continue;
        const std::string jobIcon = hero->data ? hero->data->jobIcon : std::string();
        std::string name;
        const uint32_t tid = hero->TemplateId();
        // A hero whose template is one of the first two createPlayerId entries stands for the
        // player: it carries the player's name, and its star colour also tints the card's name
        // label. The size checks cover a table with fewer than two entries.
        if ((mains.size() > 0 && mains[0] == tid) || (mains.size() > 1 && mains[1] == tid)) {
            name = tempmsg ? tempmsg->charname() : std::string();
            if (m_nameLabel)
                m_nameLabel->color(UI::GameUtil::GetColorByHeroStar(hero->StarLevel()));
        } else {
            name = UI::UIUtil::GetHeroPrefixByStrengthenLevel(hero->StrengthenLevel()) + hero->ColorName();
        }
        // The suffix appears from level 1 upwards: a hero at strengthen level 3 ends in " +3", one
        // at 0 has no suffix.
        if (hero->StrengthenLevel() > 0)
            name += " +" + std::to_string(hero->StrengthenLevel());
        if (Battle::View::SoldierHeadView* head = si->SoldierHeadView()) {
            // Shows the hero's level against the cap for the player's level; without a cap row the
            // maximum is written as 0.
            head->SetSoldierLevel(Language::GetLanguageById(WordLevel, hero->level, cap ? cap->heroLvMax : 0),
                                  jobIcon);
            head->ShowLevelLabel(true);
            head->SoldierName(
                UI::UIUtil::FormatBBCodeString(UI::GameUtil::GetColorByHeroStar(hero->StarLevel()), name));
            head->ShowNameLabel(true);
            head->ShowStarView(true);
        }
        si->ShowWeaponEff(true);
        UI::ParticleSystemScaler::SetParticleSystemScale(si->gameObject(), 10);
        si->ChangeWing(Hero::Model::HeroUtil::GetWingsModelName(hero.get()));
        UI::TransformUtil::SetLayerRecursion(si->gameObject(), Hero::View::HeroFigure::UILayer());
        si->gameObject()->SetParent(containers[i], false);
        UI::ParticleSystemScaler::SetParticleSystemScale(si->gameObject(), 0.3f);
        FinishFigure(si, order);
    }
}

Engine::Task FriendDetailInfoView::ServerWarLoadHeroModel() {
    // The level is read here, when the coroutine is created, and passed by value; a missing entry
    // gives 0. LoadHeroModel instead reads its level after the wait.
    return RankingLoadHeroModel(tempServerWarmsg ? tempServerWarmsg->battle_player().charlevel() : 0);
}

Engine::Task FriendDetailInfoView::GhostRankLoadHeroModel() {
    return RankingLoadHeroModel(tempGhostRankInfo ? tempGhostRankInfo->charlevel() : 0);
}

// Shared by the server-war and ghost-rank cards, which differ only in where the player level comes
// from. The heroes themselves come from formation, already converted.
Engine::Task FriendDetailInfoView::RankingLoadHeroModel(uint32_t level) {
    co_await Engine::NextFrame();
    const FigurePlaces places = Places(level);
    const std::vector<Engine::SceneObject*>& containers = places.containers;
    const auto& cap = places.cap;
    const int order = places.order;
    for (size_t i = 0; i < formation.size() && i < containers.size(); ++i) {
        const std::shared_ptr<HeroInfo>& hero = formation[i];
        Battle::Soldier::SoldierInstance* si =
            Battle::Soldier::SoldierInstance::CreateSoldierInstance(hero, "show");
        if (!si)
            continue;
        if (Battle::View::SoldierHeadView* head = si->SoldierHeadView()) {
            head->SetSoldierLevel(Language::GetLanguageById(WordLevel, hero->level, cap ? cap->heroLvMax : 0),
                                  hero->data ? hero->data->jobIcon : std::string());
            head->ShowLevelLabel(true);
            head->SoldierName(hero->FullName());
            head->ShowNameLabel(true);
            head->ShowStarView(true);
        }
        si->ChangeWing(Hero::Model::HeroUtil::GetWingsModelName(hero.get()));
        UI::TransformUtil::SetLayerRecursion(si->gameObject(), Hero::View::HeroFigure::UILayer());
        si->gameObject()->SetParent(containers[i], false);
        si->ShowDetail();
        Hero::Model::HeroUtil::LoadHeroEffect(si->gameObject(),
                                              hero->data ? hero->data->model : std::string(), order);
        // The layer is set a second time because the recursion reaches only objects already under
        // the figure, and the detail and effect calls above may have added more.
        UI::TransformUtil::SetLayerRecursion(si->gameObject(), Hero::View::HeroFigure::UILayer());
        si->ShowWeaponEff(true);
        UI::ParticleSystemScaler::SetParticleSystemScale(si->gameObject(), 10);
        FinishFigure(si, order);
    }
}

// Last step for every figure from either loader. It runs after the figure is parented and dressed,
// so the layer and sorting order reach the parts added before it.
void FriendDetailInfoView::FinishFigure(Battle::Soldier::SoldierInstance* si, int order) {
    auto* rotate = si->gameObject()->AddComponent<Hero::View::HeroPlayAniAndRotate>();
    rotate->isDrag = true;
    rotate->isUI = true;
    si->ShowCapsuleCollider(true);
    si->ShowFootShadow(true);
    UI::TransformUtil::SetLayerRecursion(si->gameObject(), Hero::View::HeroFigure::UILayer());
    // One above the panel's own order, so that the model draws over the card: a panel at 5 puts
    // the figure at 6.
    si->gameObject()->AddComponent<UI::RenderChanger>()->ChangeSortingOrder(order + 1);
    // The callback belongs to the figure, not to this view, so it holds a Ref and tests it on each
    // click; once the view is gone, a click does nothing.
    Engine::Ref<FriendDetailInfoView> self(this);
    rotate->clickModelAction = [self](uint32_t heroId) {
        if (FriendDetailInfoView* v = self.get())
            v->ClickModel(heroId);
    };
    ++m_figures;
}

void FriendDetailInfoView::ClickModel(uint32_t heroId) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* view = ui ? ui->Open<FriendHeroInfoView>(FriendHeroInfoView::PrefabPath) : nullptr;
    // Matches on guid, which holds the template id here; if two heroes share a template, the first
    // in formation is the one shown.
    auto it =
        std::find_if(formation.begin(), formation.end(), [&](const auto& h) { return h->guid == heroId; });
    // Passes the address of this view's own formation along with the chosen hero, not a copy of
    // the list.
    if (view && it != formation.end())
        view->SetInfo(*it, &formation);
}

// Closing takes two steps: the animation plays on core, and the view is closed through UIMgr when
// the "RealClose" message arrives.
void FriendDetailInfoView::ClickClick() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void FriendDetailInfoView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

}  // namespace Zel::Friend::View
