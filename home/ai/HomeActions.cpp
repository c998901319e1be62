/*
 * Gives the town's behaviour trees three actions: walking to a random NPC or point, speaking, and
 * stepping aside when figures crowd around an NPC. The walk and the step aside meet in
 * HomeSoldierInstance::moveToTargetNpcPos: MoveTo stores the NPC's place there, and AdjustPosHome
 * circles around it. The actions follow the tree's order of OnStart, OnUpdate until it stops
 * returning Running, and OnReset, which puts back the state the next start relies on.
 * AddHomeActionParsers ties them to their names in the tree files.
 */
#include "home/ai/HomeActions.h"

#include <vector>

#include "battle/AniName.h"
#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierBTLib.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/Quaternion.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/ConfigCacheRegistry.h"
#include "game/GameData.h"
#include "hero/model/HeroData.h"
#include "home/HomeProxy.h"
#include "home/HomeSoldierInstance.h"
#include "home/NpcData.h"

namespace Zel::Battle::Soldier::AI::Home {
namespace {

using GameBase::Language::Language;
using Zel::Home::HomeSoldierInstance;
using Zel::Home::Model::NpcData;

View::SoldierHeadView* HeadView(SoldierInstance* s) {
    if (!s)
        return nullptr;
    // The body's own head view comes first; the search below also takes in inactive children, so a
    // hidden one is found too.
    if (View::SoldierHeadView* own = s->SoldierHeadView())
        return own;
    return s->gameObject()->GetComponentInChildren<View::SoldierHeadView>(true);
}

bool IsZero(Engine::Vector3 v) {
    return v.x == 0 && v.y == 0 && v.z == 0;
}

}  // namespace

// --- MoveToRandom

thread_local std::vector<std::shared_ptr<const NpcData>> MoveToRandom::_npcDataList;
// Kept apart from the list so that an empty table counts as taken and is not gone through again on
// each call.
thread_local bool MoveToRandom::_npcDataListFilled = false;

// Every NPC row, taken once (per client) and dropped with the other config caches.
const std::vector<std::shared_ptr<const NpcData>>& MoveToRandom::NpcDataList() {
    if (!_npcDataListFilled) {
        _npcDataListFilled = true;
        for (const auto& [id, row] : NpcData::GetNpcDataDic()) _npcDataList.push_back(row);
        Game::ConfigCacheRegistry::Register(&_npcDataList, "MoveToRandom._npcDataList", [] {
            // The lambda captures nothing and names thread-local members, so it clears the list of
            // the thread that runs it. The next NpcDataList() call fills the list and registers
            // again.
            _npcDataList.clear();
            _npcDataListFilled = false;
        });
    }
    return _npcDataList;
}

std::shared_ptr<const NpcData> MoveToRandom::GetRandomNpc() {
    const auto& list = NpcDataList();
    if (list.empty())
        return nullptr;
    return list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
}

void MoveToRandom::MoveCompleteHandler(bool, const HomeSoldierInstance::Params&) {
    // The result is ignored: a figure that got stuck is as done as one that arrived, and the tree
    // moves on.
    _moveComplete = true;
}

BtStatus MoveToRandom::OnStart() {
    SoldierInstance* self = Context();
    HomeSoldierInstance* home = self ? self->GetComponent<HomeSoldierInstance>() : nullptr;
    if (!home) {
        GameBase::MDebug::LogWarning("move_to_random on a figure that does not walk");
        return BtStatus::Failure;
    }
    _moveComplete = false;
    // The token has to exist before MoveTo, which can call done at once when the figure already
    // stands close enough. A new token for each start also makes the handler of an earlier walk
    // expire.
    _walk = std::make_shared<int>(0);
    std::weak_ptr<int> walk = _walk;
    // An action reset or gone meanwhile is not reached.
    auto done = [this, walk](bool succ, const HomeSoldierInstance::Params& values) {
        if (!walk.expired())
            MoveCompleteHandler(succ, values);
    };
    std::shared_ptr<const NpcData> row;
    // The draw is from 0 to 99, so NPC_CHANCE is a percentage.
    if (Engine::Random::Range(0, 100) < NPC_CHANCE) {
        // With a single NPC there is no other to draw: the walk goes to a free-roam point instead.
        bool onlyTheLast = NpcDataList().size() == 1 && _lastNpcData && NpcDataList().front() == _lastNpcData;
        // Draws again until the NPC differs from the last one. The loop ends because an empty list
        // gives null and a list holding nothing but the last NPC was ruled out above.
        if (!onlyTheLast)
            do row = GetRandomNpc();
            while (row && _lastNpcData && row == _lastNpcData);
    }
    bool started = false;
    if (row) {
        _lastNpcData = row;
        _lastPos = Engine::Vector3::zero();
        started = home->MoveTo(row->position, Zel::Home::Model::HomeProxy::NpcMoveSpan(row->id), done);
    } else {
        // Forgetting the last NPC lets the same one be drawn again after a free-roam walk.
        _lastNpcData = nullptr;
        _lastPos = Game::GameData::GetGameData().GetHomeRandomPos();
        // A zero point stands for no point to go to, so the action finishes without a walk.
        // Otherwise the stop distance of 0 makes MoveTo clear its NPC target as well.
        if (IsZero(_lastPos))
            _moveComplete = true;
        else
            started = home->MoveTo(_lastPos, 0, done);
    }
    // A destination the navigation refuses reports nothing: the figure picks another next time.
    if (!started && !_moveComplete)
        _moveComplete = true;
    // An action that is already complete returns Success at once and does not wait for the next
    // tick.
    return OnUpdate(0);
}

BtStatus MoveToRandom::OnUpdate(float) {
    return _moveComplete ? BtStatus::Success : BtStatus::Running;
}

void MoveToRandom::OnReset() {
    _moveComplete = false;
    // Dropping the token turns the handler still held by the walker into a no-op; the walk itself
    // goes on.
    _walk.reset();
}

// --- Talk

BtStatus Talk::OnStart() {
    SoldierInstance* self = Context();
    View::SoldierHeadView* head = HeadView(self);
    // All that counts is whether talk_content is empty: empty passes an empty text to the head
    // view, anything else brings words from the NPC's row or the player's hero.
    if (_talkContent.empty()) {
        if (head)
            head->Talk("");
        return BtStatus::Success;
    }
    std::shared_ptr<const NpcData> npc = self ? self->npcData : nullptr;
    const Zel::Home::Model::HomePlayerInfo* player = self ? self->homePlayerInfo.get() : nullptr;
    if (npc) {
        uint32_t word = npc->GetRandomWordsId();
        if (head)
            head->Talk(word != 0 ? Language::GetLanguageById(word) : std::string());
    } else if (player) {
        auto hero = player->HeroData();
        if (head)
            head->Talk(hero && hero->jokeDescWordsId != 0 ? Language::GetLanguageById(hero->jokeDescWordsId)
                                                          : std::string());
        // Played even when there is no head view or hero row to speak with.
        self->PlayAni(Model::AniName::WIN, true);
    }
    return BtStatus::Success;
}

// --- AdjustPosHome

thread_local float AdjustPosHome::BODY_SIZE = 1.0f;

bool AdjustPosHome::Intersects(Engine::Vector3 position) {
    // This test also steers the search. When the tries are used up it turns the search the other
    // way, starts counting again and returns true so that the caller takes another place. If the
    // direction had already changed, the distance kept between figures shrinks first, from 1.0 to
    // 0.7 and then 0.49. BODY_SIZE is shared by the figures of the thread.
    if (_findAdjustPosTime >= _findAdjustPosTimeMax) {
        if (_moveAngelChanged)
            BODY_SIZE *= 0.7f;
        _moveAngel = -_moveAngel;
        _moveAngelChanged = true;
        _findAdjustPosTime = 1;
        return true;
    }
    auto* town = Zel::Home::Model::HomeProxy::instance;
    if (!town)
        return false;
    SoldierInstance* self = Context();
    for (const auto& [id, ref] : town->PlayerDic()) {
        HomeSoldierInstance* other = ref.get();
        if (!other || other->gameObject() == self->gameObject())
            continue;
        // A figure that is itself stepping aside is passed over, since its present place is not
        // the one it will keep.
        SoldierInstance* body = other->GetComponent<SoldierInstance>();
        if (body && body->isAdjustingPos)
            continue;
        if (Engine::Vector3::Distance(other->gameObject()->localPosition(), position) < BODY_SIZE)
            return true;
    }
    return false;
}

Engine::Vector3 AdjustPosHome::NextCandidate() {
    for (;;) {
        // Turns the figure's starting offset from the NPC about the vertical axis, so each
        // candidate keeps the same distance from the NPC. With an angle of -3, tries 1, 2 and 3
        // lie at -3, -6 and -9 degrees. If there is no ground at try 4, at -12, the sign flips and
        // try 5 lies at +15. The loop runs at most twice, because a changed direction returns at
        // once.
        Engine::Vector3 turned =
            Engine::Quaternion::AngleAxis(_moveAngel * static_cast<float>(_findAdjustPosTime),
                                          Engine::Vector3::up()) *
            _directionV3;
        ++_findAdjustPosTime;
        Engine::Vector3 candidate = _homeSI->moveToTargetNpcPos + turned;
        if (_moveAngelChanged)
            return candidate;
        Engine::NavMeshHit hit;
        if (Engine::NavMesh::SamplePosition(candidate, hit, 0.1f, Engine::NavMesh::WalkableArea))
            return candidate;
        // No ground this way: search the other way round (without testing the ground again).
        _moveAngel = -_moveAngel;
        _moveAngelChanged = true;
    }
}

void AdjustPosHome::Face(Engine::Vector3 point) {
    SoldierInstance* self = Context();
    Engine::Vector3 d = point - self->Position();
    // The height is dropped so that the figure turns without tilting, and a point straight above
    // or below leaves it as it is, there being no direction to look in.
    d.y = 0;
    if (d.sqrMagnitude() > 0)
        self->Rotation(Engine::Quaternion::LookRotation(d));
}

BtStatus AdjustPosHome::OnStart() {
    SoldierInstance* self = Context();
    HomeSoldierInstance* home = self ? self->GetComponent<HomeSoldierInstance>() : nullptr;
    _homeSI = home;
    // The order matters: a missing body or walker stops the test before self is used, and
    // Intersects comes last because it can change the search state.
    if (!home || IsZero(home->moveToTargetNpcPos) || !Intersects(self->Position()))
        return BtStatus::Success;
    _directionV3 = self->Position() - home->moveToTargetNpcPos;
    _moveAngel = -3;
    // Raised for as long as the figure moves aside, so that the others' Intersects passes over it.
    // Each path to Success in OnUpdate lowers it again.
    self->isAdjustingPos = true;
    _adjustPos = NextCandidate();
    _speed =
        (_adjustPos - self->Position()).normalized() * Game::GameData::GetGameData().battleSoldierMoveSpeed;
    return OnUpdate(0);
}

BtStatus AdjustPosHome::OnUpdate(float deltaTime) {
    SoldierInstance* self = Context();
    HomeSoldierInstance* home = _homeSI.get();
    if (!home || IsZero(home->moveToTargetNpcPos)) {
        self->isAdjustingPos = false;
        return BtStatus::Success;
    }
    float d = Engine::Vector3::Distance(self->Position(), _adjustPos);
    // Without a walking speed (the setting missing) the figure would never get there: it steps at once.
    const bool stands = _speed == Engine::Vector3::zero();
    // A growing distance means the last step went past the point: with 0.1 left and a step of 0.3,
    // the next tick measures 0.2 and the figure is put exactly on the point.
    if (d > _lastDistance || stands) {
        self->Position(_adjustPos);
        // Tested again on arrival because other figures may have taken the place meanwhile; if so,
        // the search goes on from the next candidate.
        if (!Intersects(_adjustPos)) {
            if (!(home->moveToTargetNpcPos == self->Position()))
                Face(home->moveToTargetNpcPos);
            self->PlayAni(Model::AniName::IDLE_ATTACK);
            self->isAdjustingPos = false;
            return BtStatus::Success;
        }
        _adjustPos = NextCandidate();
        _speed = (_adjustPos - self->Position()).normalized() *
                 Game::GameData::GetGameData().battleSoldierMoveSpeed;
        return BtStatus::Running;
    }
    _lastDistance = d;
    // _speed is a vector towards the candidate, so the step is its length times the time passed,
    // in a straight line and not along the circle.
    self->Position(self->Position() + _speed * deltaTime);
    if (!(_adjustPos == self->Position()))
        Face(_adjustPos);
    return BtStatus::Running;
}

// Counting starts at 1 because a try of 0 would give the unturned place. The largest float lets
// the first distance pass as progress, and NaN marks the angle as unset until OnStart gives it -3.
void AdjustPosHome::OnReset() {
    _speed = Engine::Vector3::zero();
    _lastDistance = std::numeric_limits<float>::max();
    _findAdjustPosTime = 1;
    _moveAngelChanged = false;
    _moveAngel = std::numeric_limits<float>::quiet_NaN();
}

void AddHomeActionParsers(SoldierBTLib& lib) {
    using GameBase::BT::BTAttributes;
    using NodePtr = std::unique_ptr<GameBase::BT::Node<SoldierInstance*>>;
    lib.AddNodeParser("talk", [](const pugi::xml_node& x, std::string_view) -> NodePtr {
        // A missing attribute is read as empty, so a bare "talk" node passes an empty text to the
        // head view.
        return std::make_unique<Talk>(BTAttributes::Text(x, "talk_content").value_or(""));
    });
    lib.AddNodeParser("move_to_random", [](const pugi::xml_node&, std::string_view) -> NodePtr {
        return std::make_unique<MoveToRandom>();
    });
    lib.AddNodeParser("adjust_pos_home", [](const pugi::xml_node&, std::string_view) -> NodePtr {
        return std::make_unique<AdjustPosHome>();
    });
}

}  // namespace Zel::Battle::Soldier::AI::Home
