/*
 * Shows the announced epic bosses as a grid of entries cloned from one template object. Awake
 * finds the widgets and registers the handlers that animations and buttons call by name. The
 * opening animation sends "OnAnimated" when it is done, and only then is the grid filled from the
 * proxy's boss list. A tap on an entry carries its index in that list to the campaign controller,
 * which opens the stage screen.
 */
#include "campaign/mapnew/EpicBossListView.h"

#include "battle/MapData.h"
#include "campaign/map/ArrangeHeroMainView.h"
#include "campaign/mapnew/ChapterInfoView.h"
#include "campaign/mapnew/EpicBossTemplate.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapProxy.h"
#include "campaign/mapnew/MapRewardData.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/EChallengeType.h"
#include "game/GameProxy.h"
#include "game/PlayerExpData.h"
#include "hero/model/MonsterData.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/CommonCoinUI.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewWalks.h"

namespace Zel::MapNew::View {

namespace {
using Controller::MapController;
using GameBase::Language::Language;
constexpr int UI_LAYER = 5;

void SetText(Engine::UILabel* label, uint32_t word) {
    if (label)
        label->text(Language::GetLanguageById(word));
}
}  // namespace

// --- list

void EpicBossListView::ClickHelp() {
    UI::Alert::Help(14849005);
}

void EpicBossListView::Awake() {
    Engine::SceneObject* self = gameObject();
    lbTitle = Engine::UIBinder(self).TryGet<Engine::UILabel>("core/lbTitle");
    lbHint = Engine::UIBinder(self).TryGet<Engine::UILabel>("core/lbHint");
    sv = Engine::UIBinder(self).TryGet<Engine::UIScrollView>("core/sv");
    gd = Engine::UIBinder(self).TryGet<Engine::UIGrid>("core/sv/gd");
    templateObj = self->Find("core/template");
    RegisterMessage("OnAnimated", [this](const Engine::MessageArg&) { OnAnimated(); });
    RegisterMessage("ClickHelp", [this](const Engine::MessageArg&) { ClickHelp(); });
    // The handler accepts only an int argument and ignores a message that carries anything else,
    // so the sender has to pass exactly that type.
    RegisterMessage("ClickOpenStage", [this](const Engine::MessageArg& arg) {
        if (const int* index = std::get_if<int>(&arg))
            ClickOpenStage(*index);
    });
    BaseView::Awake();
}

void EpicBossListView::InitFixedObjects() {
    // The template is only a source for copies and must not show up as an entry itself.
    if (templateObj)
        templateObj->SetActive(false);
    SetText(lbTitle.get(), 14844012);
    SetText(lbHint.get(), 14844013);
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && lbTitle)
        ui->AddEffect(lbTitle->gameObject(), "ui_epicboss", gameObject(), false);
}

void EpicBossListView::OnStartProc() {
    ChapterInfoView* screen = ChapterInfoView::Current();
    // The list grows out of the chapter screen's banner, or out of the origin when that screen or
    // its banner is absent.
    const Engine::Vector3 from =
        screen && screen->goEpicBossHint ? screen->goEpicBossHint->localPosition() : Engine::Vector3{};
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), from, {0, 0, 0}, animationSpeed,
                                gameObject(), "OnAnimated");
}

void EpicBossListView::OnAnimated() {
    RefreshList();
}

void EpicBossListView::RefreshList() {
    const auto* bosses = Model::MapProxy::CurrentEpicBossList();
    // Without a grid, a template or a boss list there is nothing to build, and the view stays open
    // with its titles alone.
    if (!gd || !templateObj || !bosses)
        return;
    for (size_t i = 0; i < bosses->size(); ++i) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(templateObj.get(), gd->gameObject());
        copy->name("boss_" + std::to_string(i));
        // The copy is taken from the hidden template, so it has to be switched on here.
        copy->SetActive(true);
        if (auto* entry = copy->GetComponent<EpicBossTemplate>())
            entry->SetInfo(static_cast<int32_t>(i));
        if (auto* button = copy->GetComponentInChildren<Engine::UIButton>(true)) {
            // Handlers copied along with the template are dropped first, so that one tap sends one
            // message.
            button->onClick.Clear();
            // The cast matters: a size_t argument would not match the int that the
            // "ClickOpenStage" handler looks for, and the tap would do nothing.
            Engine::UILayoutValue::AddMessage(button->onClick, this, "ClickOpenStage", static_cast<int>(i));
        }
    }
    // The grid places the new entries first; the scroll view then resets against their final
    // layout.
    gd->Reposition();
    if (sv)
        sv->ResetPosition();
}

void EpicBossListView::ClickClose() {
    // The list shrinks back into the chapter screen's banner (into itself without the chapter screen).
    ChapterInfoView* screen = ChapterInfoView::Current();
    const Engine::Vector3 to = screen && screen->goEpicBossHint ? screen->goEpicBossHint->localPosition()
                                                                : gameObject()->localPosition();
    UI::PlayCloseViewAniTowards(core ? core.get() : gameObject(), to, gameObject(), "RealClose",
                                UI::UIUtil::EViewAniType::FullScreenView);
}

// The index is a position in the proxy's current boss list, the same one the entry was built with.
void EpicBossListView::ClickOpenStage(int32_t index) {
    if (MapController* controller = MapController::Instance())
        controller->TryOpenEpicBossStageView(index);
}

}  // namespace Zel::MapNew::View
