/*
 * Runs the level-gift page around curIndex, the pack in front. Drag callbacks turn the wheel
 * through SetAngle, Update lets it snap into place, and LayoutItems copies the computed places
 * onto the items in viewDic. Once the snap ends, RefreshShopHandler picks one of three states for
 * the front pack: level too low, goods with a countdown, or expired. A repeating timer drives the
 * countdown and refreshes the page when it runs out, as a reported purchase does. SetData must
 * have delivered clientData before any shop state can be shown.
 */
#include "economy/activity/ActivityLevelGiftView.h"

#include "economy/activity/ActivityLevelGiftItemView.h"
#include "economy/activity/ActivityLevelPackGoodsItem.h"
#include "economy/activity/ActivityProxy.h"
#include "economy/activity/ClientData.h"
#include "economy/activity/LevelPackData.h"
#include "economy/lottery/LotteryDragController.h"
#include "economy/shop/ShopController.h"
#include "economy/shop/ShopProxy.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/FunctionData.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "protocol/proto/activity.pb.h"
#include "ui/UIMgr.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Activity::View {

using GameBase::Language::Language;
using Model::LevelPackData;

namespace {
using UI::ViewParts::Show;
constexpr const char* ActivityViewPath = "ui/activity/activity_view";

// Server time in seconds, the scale the deadlines in everydonevalues are compared with; 0 while
// there is no game proxy.
int64_t Now() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->ServerTimeTicksSEC() : 0;
}

uint32_t PlayerLevel() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetBaseRes(Game::EBaseResType::Level) : 0;
}

}  // namespace

void ActivityLevelGiftView::Awake() {
    BindBase();
    const Engine::UIBinder b(gameObject());
    itemRoot = gameObject()->Find("itemRoot");
    itemVIew = gameObject()->Find("itemRoot/itemVIew");
    spriteLevelInsufficient = gameObject()->Find("spriteLevelInsufficient");
    labelDesc = b.TryGet<Engine::UILabel>("spriteLevelInsufficient/labelDesc");
    labelGo = b.TryGet<Engine::UILabel>("spriteLevelInsufficient/btnGo/labelGo");
    labelTimer = b.TryGet<Engine::UILabel>("labelTimer");
    labelExpired = b.TryGet<Engine::UILabel>("labelExpired");
    scrollView = b.TryGet<Engine::UIScrollView>("scrollView");
    grid = b.TryGet<Engine::UIGrid>("scrollView/grid");
    levelPackGoodsItem = gameObject()->Find("scrollView/levelPackGoodsItem");
    dragController = b.TryGet<Lottery::View::Astrology::LotteryDragController>("dragArea");
    // Both objects are only templates for Instantiate. They stay hidden, and the code that copies
    // them switches the copies on.
    Show(itemVIew.get(), false);
    Show(levelPackGoodsItem.get(), false);
    rotationAngle = 30;
    if (dragController)
        dragController->CallBack([this](float amount) { OnDrag(amount); }, [this] { OnDragEnd(); },
                                 [this] { OnDragBegin(); });
    if (labelExpired)
        labelExpired->text(Language::GetLanguageById(WordExpired));
    if (labelGo)
        labelGo->text(Language::GetLanguageById(WordGoCampaign));
    if (Shop::Controller::ShopController* shop = Shop::Controller::ShopController::Instance()) {
        shop->refreshPurchaseGoodsHandler.Add(this, &ActivityLevelGiftView::PurchaseDone);
        // Remembers that the handler was really added, so OnDestroy removes it only in that case.
        m_listening = true;
    }
    RegisterMessage("ClickGoHandler", [this](const Engine::MessageArg&) { ClickGoHandler(); });
}

// The shop controller holds a handler bound to this page, so it has to be removed before the page
// goes away. The controller is looked up again because it may no longer exist by then.
void ActivityLevelGiftView::OnDestroy() {
    curIndex = -1;
    if (m_listening)
        if (Shop::Controller::ShopController* shop = Shop::Controller::ShopController::Instance())
            shop->refreshPurchaseGoodsHandler.Remove(this, &ActivityLevelGiftView::PurchaseDone);
    m_listening = false;
}

void ActivityLevelGiftView::SetData(Model::ConstClientActivityPtr data, bool isResetPosition) {
    ActivityBaseView::SetData(data, isResetPosition);
    if (!data)
        return;
    clientData = data;
    // An index of -1 means the wheel has not been placed yet. Later data for the activity skips
    // this block, so the wheel stays where the player turned it and only the shop part is
    // refreshed.
    if (curIndex == -1) {
        Wheel().Place(LevelPackData::GetCurIndex(), LevelPackData::GetLevelPackCount());
        LayoutItems();
    }
    RefreshShopHandler();
}

// Entry k of everydonevalues is the deadline of pack k. A pack without an entry, or whose deadline
// equals the current second, gets no red dot.
bool ActivityLevelGiftView::ReminderAllowed(int32_t k) const {
    return clientData && k < clientData->everydonevalues_size() &&
           Now() < int64_t{Model::At(clientData->everydonevalues(), k)};
}

// The wheel decides whether the turn is accepted; the items are laid out again only when it
// reports true.
void ActivityLevelGiftView::SetAngle(double d) {
    if (Wheel().SetAngle(d, LevelPackData::GetCurIndex(), LevelPackData::GetLevelPackCount()))
        LayoutItems();
}

void ActivityLevelGiftView::LayoutItems() {
    if (!itemVIew || !itemRoot)
        return;
    for (const Model::LevelGiftWheel::ItemPlace& place :
         Wheel().Items(LevelPackData::GetCurIndex(), LevelPackData::GetLevelPackCount())) {
        // The map is keyed by pack index, so each item is instantiated once and reused by later
        // layouts. The reference matters: assigning the new component to item stores it in
        // viewDic.
        Engine::Ref<ActivityLevelGiftItemView>& item = viewDic[place.k];
        if (!item) {
            Engine::SceneObject* copy = Engine::SceneObject::Instantiate(itemVIew.get(), itemRoot.get());
            copy->name("item" + std::to_string(place.k));
            item = copy->GetComponent<ActivityLevelGiftItemView>();
            if (!item)
                continue;
        }
        Engine::SceneObject* o = item->gameObject();
        o->SetActive(place.visible);
        // A hidden place is only switched off. Its data, scale and position are left alone and are
        // written again when it next becomes visible.
        if (!place.visible)
            continue;
        item->SetData(LevelPackData::GetLevelPackDataAt(static_cast<size_t>(place.k)),
                      ReminderAllowed(place.k));
        o->localScale({place.scale, place.scale, 0});
        if (item->spriteMask)
            item->spriteMask->color(Engine::Color(0, 0, 0, place.maskAlpha));
        if (auto* panel = o->GetComponent<Engine::UIPanel>())
            panel->sortingOrder(place.sortingOrder);
        // The wheel decides per place whether the go button takes clicks. Only the collider is
        // switched here; whether the button is drawn is settled by the item's SetData from the
        // player's level.
        if (item->spriteGo)
            if (auto* collider = item->spriteGo->gameObject()->GetComponent<Engine::UIBoxCollider>())
                collider->enabled(place.goEnabled);
        o->localPosition({place.x, 0, place.z});
    }
}

void ActivityLevelGiftView::OnDragBegin() {
    if (CanDrag)
        Wheel().DragBegin();
}

void ActivityLevelGiftView::OnDrag(float amount) {
    if (!CanDrag)
        return;
    // Scales the drag amount so that 360 units turn the wheel by rotationAngle. With the 30 set in
    // Awake, an amount of 36 gives 30 * 0.1 = 3 degrees.
    SetAngle(rotationAngle * (amount / 360.0));
}

void ActivityLevelGiftView::OnDragEnd() {
    // Stops the countdown of the pack that was in front. Update starts the right one again through
    // RefreshShopHandler when the snap ends.
    if (CanDrag && Wheel().DragEnd())
        CancelInvoke(TimerName);
}

// Advances the snap by the frame time. Moving frames only lay the items out, while the shop part
// waits for the Ended step, so the goods list is not rebuilt on each frame of the movement.
void ActivityLevelGiftView::Update() {
    const auto step = Wheel().Snap(Engine::Time::deltaTime(), LevelPackData::GetCurIndex(),
                                   LevelPackData::GetLevelPackCount());
    if (step == Model::LevelGiftWheel::SnapStep::Moving) {
        LayoutItems();
    } else if (step == Model::LevelGiftWheel::SnapStep::Ended) {
        LayoutItems();
        RefreshShopHandler();
        // Must follow RefreshShopHandler: CreateList may restore the scroll place saved for the
        // previous pack, and this reset brings the new pack's list back to its start.
        if (grid)
            grid->Reposition();
        if (scrollView)
            scrollView->ResetPosition();
    }
}

int64_t ActivityLevelGiftView::Deadline() const {
    return clientData ? int64_t{Model::At(clientData->everydonevalues(), curIndex)} : 0;
}

void ActivityLevelGiftView::RefreshShopHandler() {
    // The clamp keeps an unplaced index of -1 from turning into a huge size_t; pack 0 is looked up
    // instead.
    const auto pack = LevelPackData::GetLevelPackDataAt(static_cast<size_t>(std::max(curIndex, 0)));
    if (!pack || !clientData)
        return;
    // Cancelled before the state is chosen, since only the on-sale branch below needs a timer.
    // This also keeps repeated refreshes from stacking several timers under the same name.
    CancelInvoke(TimerName);
    Engine::SceneObject* list = scrollView ? scrollView->gameObject() : nullptr;
    // The level is tested before the deadline, so a pack the player is too low for shows its
    // opening hint even when its time has run out.
    if (PlayerLevel() < pack->lv) {
        Show(spriteLevelInsufficient.get(), true);
        Show(list, false);
        Show(labelTimer, false);
        Show(labelExpired, false);
        // Without function data the hint still names the level and gets an empty text for the
        // description.
        const auto function = Game::FunctionData::GetFunctionData(pack->functionID);
        if (labelDesc)
            labelDesc->text(Language::GetLanguageById(
                WordOpensAt, pack->lv,
                function ? Language::GetLanguageById(function->levelpackDescWordsId) : std::string()));
        return;
    }
    const int64_t deadline = Deadline();
    // The size test rejects a pack that has no deadline entry, which then falls through to the
    // expired state. The comparison is strict: with a deadline of 1000, second 999 is on sale and
    // second 1000 is expired.
    if (curIndex < clientData->everydonevalues_size() && Now() < deadline) {
        Show(spriteLevelInsufficient.get(), false);
        Show(list, true);
        Show(labelTimer, true);
        Show(labelExpired, false);
        if (labelTimer)
            labelTimer->text(
                Language::GetLanguageById(WordTimeLeft, UI::TimeUtil::FormatTimeToHMS(deadline - Now())));
        CreateList(*pack);
        // The label was already written above, so the first tick can wait one second.
        InvokeRepeating(TimerName, 1, 1, [this] { ShowTimer(); });
        return;
    }
    Show(spriteLevelInsufficient.get(), false);
    Show(list, false);
    Show(labelTimer, false);
    Show(labelExpired, true);
}

// Ticks while time remains. At zero it stops itself first, then RefreshShopHandler reads the clock
// again and moves the page to the expired state, the red dots are recomputed, and the proxy is
// asked to refresh the activity.
void ActivityLevelGiftView::ShowTimer() {
    const int64_t remaining = Deadline() - Now();
    if (remaining > 0) {
        if (labelTimer)
            labelTimer->text(
                Language::GetLanguageById(WordTimeLeft, UI::TimeUtil::FormatTimeToHMS(remaining)));
        return;
    }
    CancelInvoke(TimerName);
    RefreshShopHandler();
    RefreshReminders();
    if (Model::ActivityProxy* proxy = Model::ActivityProxy::Instance())
        proxy->RefreshActivity();
}

// Updates the dots of the items created so far without laying out the wheel. Null entries can
// exist because LayoutItems adds the key before it knows that the copy has the component.
void ActivityLevelGiftView::RefreshReminders() {
    for (const auto& [k, item] : viewDic)
        if (item)
            item->RefreshReminder(ReminderAllowed(k));
}

// Rebuilds all the rows of one pack. A zero tempPositon means that no scroll place has been saved:
// the first build then resets the view and saves the result, and later builds save the current
// place before clearing the rows and put it back afterwards.
void ActivityLevelGiftView::CreateList(const LevelPackData& pack) {
    if (!grid || !levelPackGoodsItem || !clientData)
        return;
    Engine::UIPanel* panel = scrollView ? scrollView->panel() : nullptr;
    // A rebuild keeps the player's place in the list.
    if (!(tempPositon == Engine::Vector3::zero()) && scrollView) {
        tempPositon = scrollView->gameObject()->position();
        if (panel)
            tempOffset = panel->clipOffset();
    }
    UI::TransformUtil::ClearChildren(grid->gameObject(), true);
    const Shop::Model::ShopProxy* shops = Shop::Model::ShopProxy::Instance();
    const std::vector<uint32_t> ids = pack.GoodsIds();
    for (size_t i = 0; i < ids.size(); ++i) {
        Engine::SceneObject* copy =
            Engine::SceneObject::Instantiate(levelPackGoodsItem.get(), grid->gameObject());
        copy->name("goods" + std::to_string(i));
        copy->SetActive(true);
        // The row number i serves twice: it selects the goods id and becomes the index in the
        // row's ClientData. A goods id the shop does not know passes null, which SetInfo handles.
        if (auto* row = copy->GetComponent<ActivityLevelPackGoodsItem>())
            row->SetInfo(shops ? shops->GetActivityShopGoodsInfo(ids[i]) : nullptr,
                         Model::ClientData(*clientData, static_cast<int32_t>(i)));
    }
    grid->Reposition();
    if (scrollView) {
        if (!(tempPositon == Engine::Vector3::zero())) {
            // Position and clip offset are saved and restored as a pair, so that the visible
            // window still matches the moved list.
            scrollView->gameObject()->position(tempPositon);
            if (panel)
                panel->clipOffset(tempOffset);
        } else {
            scrollView->ResetPosition();
        }
        tempPositon = scrollView->gameObject()->position();
        if (panel)
            tempOffset = panel->clipOffset();
    }
}

// Neither argument is read. The shop part is rebuilt from current shop data, so the purchases left
// on each row are up to date before the success window opens.
void ActivityLevelGiftView::PurchaseDone(const Shop::Model::GoodsInfo&,
                                         const std::vector<Game::GameResData>&) {
    RefreshShopHandler();
    RefreshReminders();
    if (Model::ActivityProxy* proxy = Model::ActivityProxy::Instance())
        proxy->RefreshActivity();
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(BuySuccessPath);
}

// Closes the activity window before opening the campaign, the place where a player below the
// pack's level is sent.
void ActivityLevelGiftView::ClickGoHandler() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(ActivityViewPath);
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->OpenFunctionWindow(Game::FunctionType::NormalCopymap);
}

// Looks up with find rather than the index operator, so asking for an unknown pack does not add an
// empty entry to the map.
ActivityLevelGiftItemView* ActivityLevelGiftView::ItemOf(int32_t k) const {
    auto it = viewDic.find(k);
    return it == viewDic.end() ? nullptr : it->second.get();
}

std::vector<ActivityLevelPackGoodsItem*> ActivityLevelGiftView::GoodsRows() const {
    std::vector<ActivityLevelPackGoodsItem*> rows;
    // Children marked as destroying are skipped, so rows cleared by a rebuild but still attached
    // to the grid are not returned beside their replacements.
    if (grid)
        for (const auto& child : grid->gameObject()->children())
            if (auto* t = child->GetComponent<ActivityLevelPackGoodsItem>(); t && !child->destroying())
                rows.push_back(t);
    return rows;
}

}  // namespace Zel::Activity::View
