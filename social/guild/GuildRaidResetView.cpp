/*
 * Shows the two reset options, preselects the one in force and sends the chosen number to the
 * guild controller. The proxy supplies the passed chapter and the present option, and the player's
 * guild position decides whether the toggles and the confirm button can be used. Toggle events
 * then change the choice, which ClickConfirm sends.
 */
#include "social/guild/GuildRaidResetView.h"

#include <algorithm>

#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIToggle.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildCopy.h"
#include "social/guild/GuildRaidProxy.h"
#include "social/guild/GuildRaidViewUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildRaidViewUtil;
using Model::GuildRaidProxy;

// Switches the collider and leaves the toggle's look and value alone; a missing object or collider
// is skipped.
void Touchable(Engine::SceneObject* object, bool on) {
    if (auto* collider = object ? object->GetComponent<Engine::UIBoxCollider>() : nullptr)
        collider->enabled(on);
}
}  // namespace

void GuildRaidResetView::Awake() {
    RegisterMessage("ClickConfirm", [this](const Engine::MessageArg&) { ClickConfirm(); });
    BaseView::Awake();
    for (const char* path : {"core/toggle1", "core/toggle2"})
        if (auto* toggle = U::Get<Engine::UIToggle>(gameObject(), path))
            toggle->onChange.Add(this, &GuildRaidResetView::ClickToggle);
}

void GuildRaidResetView::InitFixedObjects() {
    Engine::SceneObject* self = gameObject();
    GuildRaidProxy* raid = GuildRaidProxy::Instance();
    const uint32_t passed = raid ? raid->PassedRaidId() : 0;
    auto* first = U::Get<Engine::UIToggle>(self, "core/toggle1");
    auto* back = U::Get<Engine::UIToggle>(self, "core/toggle2");
    std::optional<GuildRaidProxy::OwnGuild> guild = GuildRaidProxy::MyGuild();
    // Positions 1 and 2 may choose; 0, 3 and above, or having no guild, may not.
    const bool leader = guild && guild->myPosition != 0 && guild->myPosition <= 2;
    // Set before the toggles get their values, because ClickToggle reads it when a toggle reports
    // a change.
    _canChoose = leader;
    if (raid && raid->IsRaidResetBack() && passed != 0) {
        if (back)
            back->value(true);
        mChoice = 2;
    } else {
        if (first)
            first->value(true);
        mChoice = 1;
    }
    Touchable(self->Find("core/toggle1"), leader);
    Touchable(self->Find("core/toggle2"), leader);
    if (!leader)
        mChoice = 0;
    // With no chapter passed there is nothing to go back to, so the second option disappears and
    // the first is taken.
    if (passed == 0) {
        U::Show(self->Find("core/toggle2"), false);
        if (first)
            first->value(true);
        mChoice = 1;
    } else {
        // Shown again explicitly, since an earlier pass may have hidden it.
        U::Show(self->Find("core/toggle2"), true);
    }
    U::Show(self->Find("core/btnConfirm"), leader);
    U::Show(self->Find("core/lbHint"), !leader);
    U::Word(U::Get<Engine::UILabel>(self, "core/lbTitle"), 14450014);
    U::Word(U::Get<Engine::UILabel>(self, "core/toggle1/lbName"), 14450015);
    U::Word(U::Get<Engine::UILabel>(self, "core/toggle2/lbName"), 14450016);
    U::Word(U::Get<Engine::UILabel>(self, "core/toggle1/lbDesc"), 14450017);
    U::Word(U::Get<Engine::UILabel>(self, "core/toggle2/lbDesc"), 14450018);
    U::Word(U::Get<Engine::UILabel>(self, "core/btnConfirm/lbConfirm"), 14410039);
    U::Word(U::Get<Engine::UILabel>(self, "core/lbHint"), 14450020);
    auto* best = U::Get<Engine::UILabel>(self, "core/lbBest");
    // Takes the higher of the passed chapter and the target: 4 passed with target 5 names chapter
    // 5. Without a target its id is 0, so the passed chapter wins.
    auto chapter =
        passed != 0 && raid ? raid->TryGetRaidInfo(std::max(passed, raid->CurrentTargetID())) : nullptr;
    if (chapter)
        U::Word(best, 14450019, chapter->ChapterName());
    else
        U::Text(best, "");
}

// A toggle that is off is ignored, so of two toggles changing together the one switched on sets
// the choice.
void GuildRaidResetView::ClickToggle(Engine::UIToggle* toggle) {
    // The toggles only show the choice to anyone but the Leader and the Deputies.
    if (!toggle || !toggle->value() || !_canChoose)
        return;
    if (toggle == U::Get<Engine::UIToggle>(gameObject(), "core/toggle1"))
        mChoice = 1;
    else if (toggle == U::Get<Engine::UIToggle>(gameObject(), "core/toggle2"))
        mChoice = 2;
}

void GuildRaidResetView::ClickConfirm() {
    // The view does not close itself or change the proxy here; it just hands the choice over.
    if (Controller::GuildController* guild = Controller::GuildController::Instance())
        guild->SendRaidResetOption(mChoice);
}

}  // namespace Zel::Guild::View
