/*
 * Asks the player to confirm a recycle or rebirth and shows what it would give. Open stores the
 * type, the previewed resources and the request, then RewardList keeps the records and lets Init
 * write the texts and build the cells. The records only serve to choose a warning about valuable
 * pieces or heroes. Confirming sends the stored request through RecycleController and closes the
 * window without waiting for the reply.
 */
#include "items/recycle/RecycleGetRewardView.h"

#include <algorithm>

#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/lang/Language.h"
#include "game/EQuality.h"
#include "game/GameProxy.h"
#include "hero/equip/EquipNewData.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "items/model/ItemData.h"
#include "items/recycle/RecycleController.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Recycle::View {

using Game::ERecycleType;
using GameBase::Language::Language;

namespace {
// Finds the owned piece by its guid and compares the quality in its table row. A missing proxy,
// piece or row gives false, so it causes no warning.
bool PurpleOrAbovePiece(uint64_t guid) {
    const auto* equips = Hero::Model::EquipNewProxy::instance;
    auto piece = equips ? equips->GetEquipInfo(guid) : nullptr;
    return piece && piece->Data() && piece->Data()->quality >= static_cast<uint32_t>(Game::EQuality::Purple);
}

// True if the hero id is in the player's formation. Without a game proxy or a formation, no hero
// counts as placed.
bool InFormation(uint32_t heroId) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const std::vector<uint32_t>* formation = game ? game->GetFormation() : nullptr;
    return formation && std::find(formation->begin(), formation->end(), heroId) != formation->end();
}
}  // namespace

void RecycleGetRewardView::Awake() {
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    tutorialConfirmBtn = gameObject()->Find("core/btnConfirm");
    title = parts.TryGet<Engine::UILabel>("core/title");
    desc = parts.TryGet<Engine::UILabel>("core/desc");
    hint = parts.TryGet<Engine::UILabel>("core/hint");
    confim = parts.TryGet<Engine::UILabel>("core/btnConfirm/Label");
    cancle = parts.TryGet<Engine::UILabel>("core/btnCancel/Label");
    grid = parts.TryGet<Engine::UIGrid>("core/scrollView/grid");
    scrollView = parts.TryGet<Engine::UIScrollView>("core/scrollView");
    // The hint and the description stay hidden until Init has text for them.
    if (hint)
        hint->gameObject()->SetActive(false);
    if (desc)
        desc->gameObject()->SetActive(false);
    RegisterMessage("ClickConfimHandler", [this](const Engine::MessageArg&) { ClickConfimHandler(); });
    RegisterMessage("ClickCancleHandler", [this](const Engine::MessageArg&) { ClickCancleHandler(); });
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    // CloseHandler gives this name to the closing animation, so the two must stay alike.
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

// Sets only the captions that are the same for every type. The sentence that depends on the type
// is written in Init.
void RecycleGetRewardView::Start() {
    if (title)
        title->text(Language::GetLanguageById(10710018));
    if (confim)
        confim->text(Language::GetLanguageById(10010001));
    if (cancle)
        cancle->text(Language::GetLanguageById(10010002));
}

// Destroys the cells still listed and then drops the references. An entry can be empty if its cell
// is already gone, hence the test.
void RecycleGetRewardView::OnDestroy() {
    for (auto& cell : templateList)
        if (cell)
            Engine::SceneObject::Destroy(cell->gameObject());
    templateList.clear();
}

// The fields are stored before RewardList is called, because that call leads to Init, which reads
// the type and the preview. The request is kept for the confirm button.
void RecycleGetRewardView::Open(ERecycleType type,
                                const std::optional<std::vector<Model::RecycleProxy::Record>>& records,
                                const std::vector<Game::GameResData>& preview,
                                const std::vector<Protocol::ResolveItem>& request) {
    _recycleType = type;
    perviewResList = preview;
    resolveList = request;
    RewardList(records);
}

void RecycleGetRewardView::RewardList(
    const std::optional<std::vector<Model::RecycleProxy::Record>>& records) {
    rewardList = records;
    // No value means there is nothing to draw yet. An empty list does count as a value: the window
    // is then filled without a warning.
    if (rewardList)
        Init();
}

uint32_t RecycleGetRewardView::KindWord(ERecycleType type) {
    switch (type) {
        case ERecycleType::EquipNew:
            return 10710001;
        case ERecycleType::HeroAndRecruitToken:
            return 10710002;
        case ERecycleType::HeroRebirth:
            return 10710003;
        case ERecycleType::EquipNewRebirth:
            return 10710062;
        case ERecycleType::Null:
            break;
    }
    return 0;
}

// Picks at most one warning for all records. Strong warnings return at once, while weaker ones are
// kept in word and the search goes on. If the first record is a purple item, word becomes
// 10710020; if the second item combines into a hero in the formation, the result is 10710021.
uint32_t RecycleGetRewardView::HintWord(ERecycleType type,
                                        const std::vector<Model::RecycleProxy::Record>& records) {
    uint32_t word = 0;
    for (const auto& r : records) {
        if (!r)
            continue;
        switch (type) {
            case ERecycleType::EquipNew:
            case ERecycleType::EquipNewRebirth:
                // One piece of purple quality or above is enough, so the remaining records are not
                // looked at. The word depends on whether the pieces are recycled or reborn.
                if (PurpleOrAbovePiece(r->guid))
                    return type == ERecycleType::EquipNew ? 10710019 : 10710064;
                break;
            case ERecycleType::HeroAndRecruitToken:
                if (r->eGameResType == Game::EGameResType::ITEM) {
                    auto row = Item::Model::ItemData::GetItemData(r->subId);
                    // This leaves the switch and not the loop, so an item without a table row does
                    // not stop the search.
                    if (!row)
                        break;
                    // Only noted, because the same item may still meet the stronger formation test
                    // just below.
                    if (row->quality >= Game::EQuality::Purple)
                        word = 10710020;
                    if (const Game::GameResData* target = row->FirstCombineTarget();
                        target && InFormation(target->subId))
                        return 10710021;
                } else if (r->eGameResType == Game::EGameResType::HERO) {
                    const auto* heroes = Hero::Model::HeroProxy::instance;
                    auto hero = heroes ? heroes->GetHero(r->subId) : nullptr;
                    // Also a weaker warning, starting at 6 stars. Between this and the purple item
                    // the later record wins, since both write to word.
                    if (hero && hero->StarLevel() >= 6)
                        word = 10710055;
                }
                break;
            case ERecycleType::HeroRebirth: {
                auto row = Hero::Model::HeroData::GetHeroData(r->subId);
                // A base star of 3 gives no warning, and 4 does.
                if (row && row->baseStar > 3)
                    return 10710022;
                break;
            }
            case ERecycleType::Null:
                break;
        }
    }
    return word;
}

// Fills the window from the stored fields, so Open must have set them before. The preview decides
// the cells, and the records decide only the hint.
void RecycleGetRewardView::Init() {
    if (desc) {
        desc->gameObject()->SetActive(true);
        desc->text(Language::GetLanguageById(10710017, Language::GetLanguageById(KindWord(_recycleType))));
    }
    const uint32_t word = rewardList ? HintWord(_recycleType, *rewardList) : 0;
    if (hint) {
        // Word 0 means no warning and hides the hint, which also removes one left from an earlier
        // call.
        hint->gameObject()->SetActive(word != 0);
        if (word)
            hint->text(Language::GetLanguageById(word));
    }
    templateList.clear();
    for (const Game::GameResData& res : perviewResList) {
        // A resource with a count of 0 would show a reward the player does not get, so it has no
        // cell.
        if (res.count == 0)
            continue;
        if (UI::GameResBigView* cell = Create()) {
            cell->GameResData(res);
            templateList.emplace_back(cell);
        }
    }
    // Done once after the loop, when all cells are in the grid. The scroll position is reset after
    // the layout.
    if (grid)
        grid->Reposition();
    if (scrollView)
        scrollView->ResetPosition();
}

// Makes an empty cell under the grid, or returns null if the grid or the cell is missing; Init
// then leaves that resource out.
UI::GameResBigView* RecycleGetRewardView::Create() {
    if (!grid)
        return nullptr;
    UI::GameResBigView* cell = UI::GameResUtil::GetBaseResBigView(grid->gameObject(), false);
    if (!cell)
        return nullptr;
    // The display options are set before Init gives the cell its resource, so they already hold
    // when the data arrives.
    cell->isShowName = true;
    cell->isShowCount = true;
    cell->isEnabledCollider = true;
    cell->isShowTip = true;
    return cell;
}

// The mask goes up before the request is sent and stays while the reply is pending, although this
// window is already closed by then.
void RecycleGetRewardView::ClickConfimHandler() {
    UI::Alert::ShowMaskView();
    // Without a controller no request goes out, so no reply could lift the mask and it has to be
    // lifted here.
    if (auto* controller = Controller::RecycleController::Instance())
        controller->DoRecycle(resolveList);
    else
        UI::Alert::HideMaskView();
    RealClose();
}

// Closes with an animation on core that ends in the RealClose message, or directly if there is no
// core to animate.
void RecycleGetRewardView::CloseHandler() {
    if (!core) {
        RealClose();
        return;
    }
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

// The manager must still hold this object under the path; otherwise the call does nothing, so a
// second close message is harmless.
void RecycleGetRewardView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && ui->Get(PrefabPath) == gameObject())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Recycle::View
