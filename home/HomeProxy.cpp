/*
 * Builds the home town when its scene starts, keeps its figures in step with the player data and
 * remembers where the main player stood. The figures come from a list filled before the scene
 * loads, or from one made on the spot; Start places the main player, then the NPCs, then the other
 * players, and only afterwards subscribes to the name, resource, hero and nearby-list events.
 * Handlers for the main player update the record his figure carries before they change the figure.
 * The hiding flags are static, so they can be set while no town exists and take effect when one
 * starts.
 */
#include "home/HomeProxy.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/SoldierHeadView.h"
#include "battle/soldier/CacheProxy.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/effects/StaticBatchingUtility.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/UILayoutValue.h"
#include "framework/hub/Facade.h"
#include "framework/hub/NotifyCallback.h"
#include "framework/log/MDebug.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "home/HomeCameraController.h"
#include "home/HomePlayers.h"
#include "home/HomeSoldierInstance.h"
#include "home/NpcData.h"
#include "home/ai/HomeActions.h"
#include "home/homenew/HomeNewProxy.h"
#include "home/mainui/HomeLinks.h"
#include "home/mainui/MainUIView.h"
#include "platform/SdkBase.h"
#include "ui/Alert.h"
#include "ui/EUILayer.h"
#include "ui/UIMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/TransformUtil.h"

namespace Zel::Home::Model {

using Engine::PlayerPrefs;
using GameBase::MDebug;

thread_local HomeProxy* HomeProxy::instance = nullptr;
thread_local bool HomeProxy::_hideHomeAll = false;
thread_local bool HomeProxy::_hideHomeDecoration = false;

namespace {
constexpr const char* kLoadingView = "ui/loading/loading_view";
// The own figure stands still under the player's taps; the others stroll under their tree.
constexpr const char* kOwnTree = "simple_hero";
constexpr const char* kOtherTree = "home_player";
constexpr const char* kControlSet = "home";

// Views that may open or close without ending the main player's walk. The whole path is compared,
// so another view in the same folder still stops him.
bool IgnoredView(const std::string& path) {
    return path == "ui/alert/alert_view" || path == "ui/loading/waiting_view" ||
           path == "ui/home/auto_findpath_view";
}
}  // namespace

// Binds one of the three scene roots by its layout key. An unknown key changes nothing and returns
// false; for a known key the result is the field's own state after the assignment.
bool HomeProxy::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    Engine::Ref<Engine::SceneObject>* field = key == "npcRoot"      ? &npcRoot
                                              : key == "playerRoot" ? &playerRoot
                                              : key == "effRoot"    ? &effRoot
                                                                    : nullptr;
    if (!field)
        return false;
    *field = value.Object();
    return field->assigned();
}

void HomeProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "HomeProxy must be singleton");
    Game::GameProxy* game = Game::GameProxy::Instance();
    Platform::SdkBase* sdk = Platform::SdkBase::Instance();
    // The server id comes from the game state, so the start event needs both objects. For server
    // 12 the text ends in "ServerId=12".
    if (game && sdk)
        sdk->TraditionalCallSdk("Default", "ReportQuilloPlayEvent",
                                "EventId=EVENT_NAME_GAME_START|ServerId=" +
                                    std::to_string(game->baseConfigVO.currentServerData.serverId));
}

// Sets both flags: hiding everything includes the decoration, and showing everything also clears a
// decoration hide that was set on its own.
void HomeProxy::HideHomeAll(bool hide) {
    _hideHomeAll = hide;
    HideHomeDecoration(hide);
}

void HomeProxy::HideHomeDecoration(bool hide) {
    _hideHomeDecoration = hide;
    // Without a town only the flag is stored; Start applies it once the scene is up.
    if (instance)
        instance->ApplyHide();
}

// The roots follow the decoration flag alone; HideHomeAll reaches them because it sets that flag
// too. PlaceMainPlayer hangs the main figure beside playerRoot, not under it, so switching
// playerRoot off does not switch him off.
void HomeProxy::ApplyHide() const {
    for (const auto* root : {&npcRoot, &playerRoot, &effRoot})
        if (root->get())
            (*root)->SetActive(!_hideHomeDecoration);
}

void HomeProxy::Start() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    const uint64_t charId = game && game->playerInfo() ? game->playerInfo()->charId : 0;
    // The keys start with the character id, so characters on one device keep separate places: id
    // 42 gives "42HOME_MAIN_PLAYER_POS_X". Without player info the prefix is 0. They must be built
    // before PlaceMainPlayer reads the stored place.
    HOME_MAIN_PLAYER_POS_X = std::to_string(charId) + "HOME_MAIN_PLAYER_POS_X";
    HOME_MAIN_PLAYER_POS_Z = std::to_string(charId) + "HOME_MAIN_PLAYER_POS_Z";
    HOME_MAIN_PLAYER_ROT_Y = std::to_string(charId) + "HOME_MAIN_PLAYER_ROT_Y";
    Engine::SceneObject* staticBatchRoot = Engine::SceneObject::FindAbsolute(STATIC_ROOT);
    // Thrown before m_started is set, so a town that failed here does not save a place when it is
    // destroyed.
    if (!staticBatchRoot)
        throw std::runtime_error("HomeProxy staticBatchRoot must not be null!!");
    Engine::StaticBatchingUtility::Combine(staticBatchRoot);
    // Must be set before the PlaceOtherPlayers call below, which does nothing until the town has
    // started.
    m_started = true;
    // The figures the game core built before the scene loaded; a scene built without that load makes its own.
    Game::GameController* controller = Game::GameController::Instance();
    // Stands in for the controller's list when there is no controller. Otherwise the reference
    // works on the controller's own list, so clearing it below also empties it there.
    std::vector<Engine::Ref<Engine::SceneObject>> own;
    std::vector<Engine::Ref<Engine::SceneObject>>& figures =
        controller ? controller->cacheHomeSoldierInstanceList : own;
    if (figures.empty())
        CacheHomeSoldierInstanceList(figures);
    // Gives null for an index past the end, a figure already destroyed or an object without the
    // walking component, so an empty list simply leaves the town without a main player.
    auto walker = [&figures](size_t i) {
        Engine::SceneObject* o = i < figures.size() ? figures[i].get() : nullptr;
        return o ? o->GetComponent<HomeSoldierInstance>() : nullptr;
    };
    // Index 0 is the main player, because CacheHomeSoldierInstanceList puts the own figure in
    // first; the loop over the others therefore starts at 1.
    PlaceMainPlayer(walker(0));
    PlaceNpcs();
    for (size_t i = 1; i < figures.size(); ++i)
        if (HomeSoldierInstance* figure = walker(i))
            PlaceOtherPlayer(*figure);
    // A figure whose character already walks here is not placed twice.
    for (const auto& ref : figures)
        if (Engine::SceneObject* o = ref.get(); o && o->persistent())
            Engine::SceneObject::Destroy(o);
    // From here on the placed figures are reached through _mainPlayer and _playerDic. Emptying the
    // list keeps a later town from taking over figures that belong to this one.
    figures.clear();
    // A reply that came while the scene loaded.
    PlaceOtherPlayers();
    if (game) {
        game->setPlayerNameHendler.Add(this, &HomeProxy::OnPlayerName);
        game->setBaseResHandler.Add(this, &HomeProxy::OnBaseRes);
        // OnDestroy unsubscribes only if this was set, so a game state that appears after Start is
        // not asked to remove handlers it never got.
        m_subscribed = true;
    }
    if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance) {
        heroes->setFashionHandler.Add(this, &HomeProxy::OnFashion);
        heroes->setWingsLevelHandler.Add(this, &HomeProxy::OnWingsLevel);
        heroes->setStarLevelHandler.Add(this, &HomeProxy::OnStarLevel);
        m_heroSubscribed = true;
    }
    if (HomePlayers* players = HomePlayers::Instance())
        players->nearbyChanged.Add(this, &HomeProxy::PlaceOtherPlayers);
    // In the new home the town walks only its figures: the music, the main screen, the loading screen and
    // the advertisement are the new home's own first steps.
    const bool ownScene = !HomeNew::Model::HomeNewProxy::Instance();
    const std::string& music = Game::GameData::GetGameData().soundBgHome;
    if (ownScene && !music.empty())
        UI::SoundMgr::PlayBG(music, true);
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && ownScene)
        ui->Open<MainUI::MainUIView>(MainUI::MainUIView::PrefabPath, UI::EUILayer::MainUI);
    // Both stored flags, read before the first one overwrites the second.
    const bool all = _hideHomeAll, decoration = _hideHomeDecoration;
    // HideHomeAll also overwrites the decoration flag, so the decoration call has to come second.
    // With all false and decoration true, the first call shows the roots and the second hides them
    // again.
    HideHomeAll(all);
    HideHomeDecoration(decoration);
    if (!ownScene)
        return;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(kLoadingView);
    // The flag drops even when InNewHand holds back the advertisement, so finishing the beginner
    // phase later does not bring it up for this town.
    if (_isFirstOpen) {
        _isFirstOpen = false;
        if (!MainUI::HomeLinks::InNewHand())
            if (Platform::SdkBase* sdk = Platform::SdkBase::Instance())
                sdk->CommonUnityCallSdk("Default", "ShowAdView", "");
    }
}

// May run many times as the component is switched on and off; m_observing keeps the observer from
// being registered twice.
void HomeProxy::OnEnable() {
    if (m_observing)
        return;
    if (Observers::IFacade* hub = Observers::Facade::Instance()) {
        hub->RegisterObserver(UI::UIMgr::UIMGR_OPEN_CLOSE_ONE_VIEW,
                              Observers::NotifyCallback(this, &HomeProxy::OnViewOpenClose));
        m_observing = true;
    }
}

void HomeProxy::OnDisable() {
    if (m_observing)
        if (Observers::IFacade* hub = Observers::Facade::Instance())
            hub->RemoveObserver(UI::UIMgr::UIMGR_OPEN_CLOSE_ONE_VIEW,
                                Observers::NotifyCallback(this, &HomeProxy::OnViewOpenClose));
    // Cleared even if the hub is already gone, so the next OnEnable registers afresh.
    m_observing = false;
    // The alert is touched only while the view manager exists, since this also runs while things
    // are being torn down.
    if (UI::UIMgr::Instance())
        UI::Alert::ShowAutoFindPathView(false);
    if (auto* camera = Controller::HomeCameraController::Instance())
        camera->HideMoveTargetEffGo();
}

// Each source is looked up again because it may have gone before the town. The place is saved
// before the singleton is released, and only after a Start that got past the scene root check.
void HomeProxy::OnDestroy() {
    if (m_subscribed)
        if (Game::GameProxy* game = Game::GameProxy::Instance()) {
            game->setPlayerNameHendler.Remove(this, &HomeProxy::OnPlayerName);
            game->setBaseResHandler.Remove(this, &HomeProxy::OnBaseRes);
        }
    if (m_heroSubscribed)
        if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance) {
            heroes->setFashionHandler.Remove(this, &HomeProxy::OnFashion);
            heroes->setWingsLevelHandler.Remove(this, &HomeProxy::OnWingsLevel);
            heroes->setStarLevelHandler.Remove(this, &HomeProxy::OnStarLevel);
        }
    if (HomePlayers* players = HomePlayers::Instance())
        players->nearbyChanged.Remove(this, &HomeProxy::PlaceOtherPlayers);
    if (m_started)
        SaveMainPlayerPosAndRot();
    Engine::ReleaseSingleton(instance, this);
}

// --- the main player's place

Engine::Vector3 HomeProxy::GetMainPlayerPos() const {
    // The birth place (0, 0, -8) is the default for each case below. Height is not stored, so the
    // result always has y = 0.
    Engine::Vector3 pos{BORN_POSITION_X, 0, BORN_POSITION_Z};
    // Stored places count only if they were saved under the current town version; raising
    // CURRENT_HOME_VER sends players back to the birth place after a layout change.
    if (PlayerPrefs::GetInt(HOME_MAIN_PLAYER_VER, -1) == CURRENT_HOME_VER) {
        pos.x = PlayerPrefs::GetFloat(HOME_MAIN_PLAYER_POS_X, BORN_POSITION_X);
        pos.z = PlayerPrefs::GetFloat(HOME_MAIN_PLAYER_POS_Z, BORN_POSITION_Z);
        // A stored place that is no number (a damaged store) falls back to the birth place.
        if (!std::isfinite(pos.x) || !std::isfinite(pos.z))
            pos = {BORN_POSITION_X, 0, BORN_POSITION_Z};
    } else {
        // Writing the version here, despite the const method, makes the next read accept the
        // stored coordinates. That is why a changed version resets the place once and not at each
        // visit.
        PlayerPrefs::SetInt(HOME_MAIN_PLAYER_VER, CURRENT_HOME_VER);
    }
    return pos;
}

// Only the turn around the vertical axis is kept. A missing or non-finite value becomes 180
// degrees, so a damaged store cannot produce an invalid rotation.
Engine::Quaternion HomeProxy::GetMainPlayerRot() const {
    float yaw = PlayerPrefs::GetFloat(HOME_MAIN_PLAYER_ROT_Y, 180);
    if (!std::isfinite(yaw))
        yaw = 180;
    return Engine::Quaternion::Euler(0, yaw, 0);
}

bool HomeProxy::SaveMainPlayerPosAndRot() {
    HomeSoldierInstance* main = _mainPlayer.get();
    // Empty keys mean Start has not built them yet; saving then would write under a nameless
    // entry. The main figure may also be gone already, in which case the last stored place stays.
    if (!main || HOME_MAIN_PLAYER_POS_X.empty())
        return false;
    // Local coordinates are saved because PlaceMainPlayer sets local ones under the same kind of
    // parent; world coordinates would shift him if that parent is not at the origin.
    const Engine::Vector3 at = main->gameObject()->localPosition();
    PlayerPrefs::SetFloat(HOME_MAIN_PLAYER_POS_X, at.x);
    PlayerPrefs::SetFloat(HOME_MAIN_PLAYER_POS_Z, at.z);
    PlayerPrefs::SetFloat(HOME_MAIN_PLAYER_ROT_Y, main->gameObject()->localRotation().eulerAngles().y);
    PlayerPrefs::Save();
    return true;
}

// --- placing the figures

HomeSoldierInstance* HomeProxy::MakePlayer(const HomePlayerInfo& info, bool own) {
    // The behaviour tree is the only thing here that depends on whose figure it is; the control
    // set is the same for both.
    HomeSoldierInstance* figure = Battle::Soldier::SoldierInstance::CreateSoldierInstance(
        info, own ? kOwnTree : kOtherTree, kControlSet, true);
    if (!figure)
        return nullptr;
    if (auto* body = figure->GetComponent<Battle::Soldier::SoldierInstance>())
        if (Battle::View::SoldierHeadView* head = body->SoldierHeadView())
            UI::TransformUtil::SetLayerRecursion(head->gameObject(),
                                                 Engine::LayerMask::NameToLayer("Default"));
    return figure;
}

// Static because it has to work before a town exists. It builds the own figure first, since Start
// takes index 0 as the main player, and leaves the list empty when there is no player state.
void HomeProxy::CacheHomeSoldierInstanceList(std::vector<Engine::Ref<Engine::SceneObject>>& list) {
    // Clearing the list alone would leave the earlier figures alive, as they are kept over scene
    // changes.
    for (const auto& ref : list)
        if (Engine::SceneObject* o = ref.get())
            Engine::SceneObject::Destroy(o);
    list.clear();
    std::optional<HomePlayerInfo> own = HomePlayers::OwnPlayer();
    if (!own) {
        MDebug::LogError("HomeProxy: no player state; the town has no main player");
        return;
    }
    auto keep = [&list](HomeSoldierInstance* figure) {
        if (!figure)
            return;
        Engine::SceneObject* o = figure->gameObject();
        // Stays inactive until it is placed, so it is neither shown nor active in the scene that
        // is being left.
        o->SetActive(false);
        Engine::SceneObject::DontDestroyOnLoad(o);
        list.emplace_back(o);
    };
    keep(MakePlayer(*own, true));
    if (HomePlayers* players = HomePlayers::Instance())
        for (const HomePlayerInfo& info : players->Nearby()) keep(MakePlayer(info, false));
}

void HomeProxy::PlaceMainPlayer(HomeSoldierInstance* figure) {
    if (!figure)
        return;
    // Beside playerRoot and not under it, so that RemovePlayerAll, which destroys the children of
    // playerRoot, spares the main player. Without a playerRoot he hangs on the town object itself.
    Engine::SceneObject* parent = playerRoot.get() ? playerRoot->parent() : gameObject();
    figure->gameObject()->SetParent(parent, false);
    figure->gameObject()->localPosition(GetMainPlayerPos());
    figure->gameObject()->localRotation(GetMainPlayerRot());
    figure->gameObject()->SetActive(true);
    _mainPlayer = figure;
    // Comes last: the agent starts when the figure is active and already at its stored place, not
    // at the spot where it was created.
    figure->EnableNavMeshAgent(true);
}

// Rebuilds the NPCs from the table. Old children are destroyed at once because the loop ends only
// when the child count reaches zero, which a deferred destroy would not bring about.
void HomeProxy::PlaceNpcs() {
    _npcDic.clear();
    if (!npcRoot.get())
        return;
    while (npcRoot->childCount() > 0) Engine::SceneObject::DestroyImmediate(npcRoot->GetChild(0));
    Helper::CacheProxy* cache = Helper::CacheProxy::instance;
    if (!cache) {
        MDebug::LogError("HomeProxy: no model cache; the town has no NPCs");
        return;
    }
    for (const auto& [id, row] : NpcData::GetNpcDataDic()) {
        // An NPC the cache cannot supply is skipped and gets no entry, so GetNpcById returns null
        // for it.
        Battle::Soldier::SoldierInstance* figure = cache->GetNpc(id);
        if (!figure)
            continue;
        figure->gameObject()->SetParent(npcRoot.get(), false);
        _npcDic[id] = figure;
    }
}

void HomeProxy::PlaceOtherPlayer(HomeSoldierInstance& figure) {
    // The guid is the key of _playerDic, so a character gets one figure at most. On this early
    // return the figure is left as it was, and Start destroys those that are still persistent.
    if (!figure.HomePlayer() || !playerRoot.get() || _playerDic.count(figure.HomePlayer()->guid))
        return;
    figure.gameObject()->SetParent(playerRoot.get(), false);
    // Placed while still inactive; activation and the navigation agent follow, so the agent begins
    // at the chosen spot.
    SetPlayerRawPosAI(figure);
    _playerDic[figure.HomePlayer()->guid] = &figure;
    figure.gameObject()->SetActive(true);
    figure.EnableNavMeshAgent(true);
}

// Runs from Start and on each nearbyChanged. It only adds: figures of characters missing from the
// newer reply stay until RemovePlayer or RemovePlayerAll takes them away.
void HomeProxy::PlaceOtherPlayers() {
    HomePlayers* players = HomePlayers::Instance();
    // A reply before Start is not lost, because Start calls this again once the roots and figures
    // are ready.
    if (!players || !playerRoot.get() || !m_started)
        return;
    for (const HomePlayerInfo& info : players->Nearby())
        if (!_playerDic.count(info.guid))
            if (HomeSoldierInstance* figure = MakePlayer(info, false))
                PlaceOtherPlayer(*figure);
}

void HomeProxy::SetPlayerRawPosAI(HomeSoldierInstance& figure) {
    Engine::SceneObject* o = figure.gameObject();
    // The draw is below 70 in 70 of 100 cases, and the figure then starts next to an NPC. The
    // rest, and a draw that finds no NPC, fall through to a random town position.
    if (Engine::Random::Range(0, 100) < 70) {
        // The same draw as the strolling tree's.
        if (auto row = Battle::Soldier::AI::Home::MoveToRandom::GetRandomNpc()) {
            const NpcData& npc = *row;
            Engine::Vector3 dir{Engine::Random::Range(-1.0f, 1.0f), 0, Engine::Random::Range(-1.0f, 1.0f)};
            // Both parts of the draw can be zero, and a zero vector has no direction to normalize;
            // forward takes its place.
            dir = dir.sqrMagnitude() > 0 ? dir.normalized() : Engine::Vector3::forward();
            // The figure stands on a circle around the NPC, then turns to face him, so the
            // position must be set before LookAt. For NPC 2 at (4, 0, 1) and direction (0, 0, 1)
            // the span of 5 gives (4, 0, 6).
            o->localPosition(npc.position + dir * NpcMoveSpan(npc.id));
            o->LookAt(npc.position);
            return;
        }
    }
    o->localPosition(Game::GameData::GetGameData().GetHomeRandomPos());
    o->localRotation(Engine::Quaternion::Euler(0, static_cast<float>(Engine::Random::Range(0, 360)), 0));
}

Battle::Soldier::SoldierInstance* HomeProxy::GetNpcById(uint32_t npcId) const {
    auto it = _npcDic.find(npcId);
    return it == _npcDic.end() ? nullptr : it->second.get();
}

// Looks among the other players only; the main player is not in _playerDic and is reached through
// MainPlayer().
HomeSoldierInstance* HomeProxy::GetPlayer(uint64_t charId) const {
    auto it = _playerDic.find(charId);
    return it == _playerDic.end() ? nullptr : it->second.get();
}

// Returns whether the character had an entry. The nearby list is not changed, so a later
// PlaceOtherPlayers can bring the same character back.
bool HomeProxy::RemovePlayer(uint64_t charId) {
    auto it = _playerDic.find(charId);
    if (it == _playerDic.end())
        return false;
    // The figure may have been destroyed elsewhere; the entry is dropped all the same, or it would
    // block placing that character again.
    if (HomeSoldierInstance* figure = it->second.get())
        Engine::SceneObject::Destroy(figure->gameObject());
    _playerDic.erase(it);
    return true;
}

void HomeProxy::RemovePlayerAll() {
    // Immediate destruction lowers the child count on each pass, which the loop needs in order to
    // end. The dictionary is cleared after it so that no entry points to a destroyed figure.
    if (playerRoot.get())
        while (playerRoot->childCount() > 0) Engine::SceneObject::DestroyImmediate(playerRoot->GetChild(0));
    _playerDic.clear();
}

// --- reactions

bool HomeProxy::OnViewOpenClose(Observers::INotification* n) {
    // The view manager has set the hiding flags already.
    HomeSoldierInstance* main = _mainPlayer.get();
    if (!main)
        return false;
    // A standing player has no walk to end, so the view's path does not matter.
    if (!main->IsMoving())
        return true;
    // Without a path the view cannot be on the ignored list, so the walk is stopped.
    const std::string* path = n ? n->Body().As<std::string>().get() : nullptr;
    if (path && IgnoredView(*path))
        return true;
    UI::Alert::ShowAutoFindPathView(false);
    // Walking to the spot where he already stands replaces the current target, which ends the
    // walk.
    main->MoveTo(main->gameObject()->localPosition(), 0, {}, {});
    if (auto* camera = Controller::HomeCameraController::Instance())
        camera->HideMoveTargetEffGo();
    return true;
}

// Returns null also when the figure has no player record, so the Show methods need only this one
// check.
Battle::Soldier::SoldierInstance* HomeProxy::MainBody() const {
    HomeSoldierInstance* main = _mainPlayer.get();
    if (!main || !main->HomePlayer())
        return nullptr;
    return main->GetComponent<Battle::Soldier::SoldierInstance>();
}

// Dresses the body from the record alone. Model and weapon must follow the same fashion flag: with
// fashion on, the weapon is weaponModel_B, otherwise weaponModel_A. A record without a hero row
// leaves the figure as it is.
void HomeProxy::ShowRecordLook(const HomePlayerInfo& record) {
    Battle::Soldier::SoldierInstance* body = MainBody();
    auto row = record.HeroData();
    if (!body || !row)
        return;
    body->ChangeSoldierModel(body->gameObject(),
                             Hero::Model::HeroUtil::GetHeroModel(row->model, record.isActiveFashion), false,
                             kControlSet);
    body->ChangeWeapon(record.isActiveFashion ? row->weaponModel_B : row->weaponModel_A);
    body->ChangeWing(Hero::Model::HeroUtil::GetWingsModelName(record));
}

void HomeProxy::ShowRecordName(const HomePlayerInfo& record) {
    if (Battle::Soldier::SoldierInstance* body = MainBody())
        if (Battle::View::SoldierHeadView* head = body->SoldierHeadView())
            head->SoldierName(record.ColorName());
}

void HomeProxy::OnPlayerName(const std::string&, const std::string& newName) {
    HomeSoldierInstance* main = _mainPlayer.get();
    if (!main || !main->HomePlayer())
        return;
    // The record is changed first because ShowRecordName takes the coloured name from it, not from
    // the event.
    main->HomePlayer()->playerName = newName;
    ShowRecordName(*main->HomePlayer());
}

void HomeProxy::OnBaseRes(Game::EBaseResType type, uint32_t, uint32_t newValue) {
    // The handler gets changes of all base resource types; only the portrait affects the figure.
    if (type != Game::EBaseResType::AvatarId)
        return;
    HomeSoldierInstance* main = _mainPlayer.get();
    if (!main || !main->HomePlayer())
        return;
    HomePlayerInfo& record = *main->HomePlayer();
    // Stored before the body is checked, because the fashion, wing and star handlers compare their
    // hero with photoId and must follow the new portrait.
    record.photoId = newValue;
    Battle::Soldier::SoldierInstance* body = MainBody();
    if (!body)
        return;
    // The figure shows the new portrait hero: the owned one as he is dressed, else the record's look.
    Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance;
    auto hero = heroes ? heroes->GetHero(newValue) : nullptr;
    // An owned hero brings his own fashion state and wings, so these are read from him and not
    // from the record.
    if (hero && hero->data) {
        body->ChangeSoldierModel(
            body->gameObject(),
            Hero::Model::HeroUtil::GetHeroModel(hero->data->model, hero->isActivateFashion), false,
            kControlSet);
        body->ChangeWeapon(hero->isActivateFashion ? hero->data->weaponModel_B : hero->data->weaponModel_A);
        body->ChangeWing(Hero::Model::HeroUtil::GetWingsModelName(hero.get()));
    } else {
        ShowRecordLook(record);
    }
}

void HomeProxy::OnFashion(uint32_t heroId, bool active) {
    HomeSoldierInstance* main = _mainPlayer.get();
    // Only the hero shown as the portrait matters; a change to another owned hero must not alter
    // the figure.
    if (!main || !main->HomePlayer() || heroId != main->HomePlayer()->photoId)
        return;
    main->HomePlayer()->isActiveFashion = active;
    ShowRecordLook(*main->HomePlayer());
}

void HomeProxy::OnWingsLevel(uint64_t guid, uint32_t, uint32_t newValue, Hero::Model::HeroProxy::OldCopy) {
    HomeSoldierInstance* main = _mainPlayer.get();
    if (!main || !main->HomePlayer() || guid != main->HomePlayer()->photoId)
        return;
    main->HomePlayer()->wingLv = newValue;
    // Wings are changed on their own, without rebuilding the model and weapon as ShowRecordLook
    // does.
    if (Battle::Soldier::SoldierInstance* body = MainBody())
        body->ChangeWing(Hero::Model::HeroUtil::GetWingsModelName(*main->HomePlayer()));
}

void HomeProxy::OnStarLevel(uint64_t guid, uint32_t, uint32_t newValue, Hero::Model::HeroProxy::OldCopy) {
    HomeSoldierInstance* main = _mainPlayer.get();
    if (!main || !main->HomePlayer() || guid != main->HomePlayer()->photoId)
        return;
    // The record holds the star level in 8 bits, so larger values stop at 255; a plain cast would
    // turn 300 into 44. The name is then drawn again from the updated record.
    main->HomePlayer()->starLevel = static_cast<uint8_t>(std::min<uint32_t>(newValue, 0xff));
    ShowRecordName(*main->HomePlayer());
}

// An endless loop of rounds: wait 10 s, talk, wait 3 s, fall silent. A round that speaks takes 13
// s; one without players goes straight back to the 10 s wait.
Engine::Task HomeProxy::PlayerRandomTalk() {
    while (true) {
        co_await Engine::WaitSeconds(10);
        // Collected anew each round, since figures come and go during the waits; entries whose
        // figure is gone are left out.
        std::vector<Engine::Ref<HomeSoldierInstance>> players;
        for (const auto& [id, figure] : _playerDic)
            if (figure)
                players.push_back(figure);
        if (players.empty())
            continue;
        const int count = static_cast<int>(players.size());
        std::vector<Engine::Ref<HomeSoldierInstance>> picked{players[Engine::Random::Range(0, count)]};
        if (count >= 2 && Engine::Random::Range(0, 2) == 1) {
            // The second draw may hit the first player again, and then he speaks alone. With two
            // players a pair comes up in 1/2 * 1/2 = a quarter of the rounds, with five in 1/2 *
            // 4/5 = 40 percent.
            const int second = Engine::Random::Range(0, count);
            if (players[second].get() != picked.front().get())
                picked.push_back(players[second]);
        }
        for (size_t i = 0; i < picked.size(); ++i) {
            HomeSoldierInstance* figure = picked[i].get();
            auto* body = figure ? figure->GetComponent<Battle::Soldier::SoldierInstance>() : nullptr;
            if (auto* head = body ? body->SoldierHeadView() : nullptr)
                head->Talk("shit" + std::to_string(i));
            if (figure)
                figure->PlayAnimation("win");
        }
        // Figures can be destroyed during this wait. The picked list holds references, so each one
        // is resolved again before its text is cleared.
        co_await Engine::WaitSeconds(3);
        for (const auto& ref : picked)
            if (HomeSoldierInstance* figure = ref.get())
                if (auto* body = figure->GetComponent<Battle::Soldier::SoldierInstance>())
                    if (auto* head = body->SoldierHeadView())
                        head->Talk("");
    }
}

}  // namespace Zel::Home::Model
