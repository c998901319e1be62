/*
 * Runs the panel for founding a guild: a name, one of the numbered emblems and a create button.
 * Awake finds the child widgets, registers the click messages and then fills in the words, the
 * cost and the emblem copies, which happens once. An emblem's object name links building and
 * tapping: GenerateEmblems writes the number there and ClickEmblem parses it back into the chosen
 * id. ClickCreate compares the input with the text remembered at setup, then passes the name and
 * the id to the guild controller.
 */
#include "social/guild/GuildCreateView.h"

#include <charconv>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "social/guild/GuildController.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/widgets/KeyboardMover.h"

namespace Zel::Guild::View {

using GameBase::MDebug;
using GameBase::Language::Language;

namespace {
// Used twice: as the text put into the input at setup and as the message shown when that text is
// sent unchanged.
constexpr uint32_t WordSuggestedName = 14409927;
}  // namespace

void GuildCreateView::Awake() {
    Engine::UIBinder parts(gameObject());
    lbTitle = parts.TryGet<Engine::UILabel>("lbTitle");
    lbCreate = parts.TryGet<Engine::UILabel>("btnCreate/Label");
    lbNameCaption = parts.TryGet<Engine::UILabel>("lbNameCaption");
    lbEmblemCaption = parts.TryGet<Engine::UILabel>("lbEmblemCaption");
    lbCost = parts.TryGet<Engine::UILabel>("lbCost");
    nameInput = parts.TryGet<Engine::UIInput>("nameInput");
    // A failed Find leaves the reference as it was; the later code tests the reference before
    // using it.
    if (Engine::SceneObject* t = gameObject()->Find("emblemTemplate"))
        emblemTemplate = t;
    emblemScrollView = parts.TryGet<Engine::UIScrollView>("emblemScrollView");
    if (Engine::SceneObject* g = gameObject()->Find("emblemScrollView/emblemGrid"))
        emblemGrid = g;
    if (Engine::SceneObject* m = gameObject()->Find("chosenMark"))
        chosenMark = m;
    RegisterMessage("ClickCreate", [this](const Engine::MessageArg&) { ClickCreate(); });
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    // The tapped emblem is the button that runs.
    RegisterMessage("ClickEmblem", [this](const Engine::MessageArg&) {
        if (Engine::UIButton* button = Engine::UIButton::current())
            ClickEmblem(button->gameObject());
    });
    // Has to come last, since it works on the references found above.
    InitFixedObjects();
}

void GuildCreateView::Start() {}

void GuildCreateView::InitFixedObjects() {
    if (_initialized)
        return;
    _initialized = true;
    UI::KeyboardMover::Do(gameObject());
    if (chosenMark)
        if (auto* mark = chosenMark->GetComponent<Engine::UISprite>()) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                mark->atlas(ui->GetAtlas("guild_icon"));
            mark->spriteName("qiandao_gou");
        }
    if (lbTitle)
        lbTitle->text(Language::GetLanguageById(14400009));
    if (lbCreate)
        lbCreate->text(Language::GetLanguageById(14400002));
    if (lbNameCaption)
        lbNameCaption->text(Language::GetLanguageById(14400006));
    if (lbEmblemCaption)
        lbEmblemCaption->text(Language::GetLanguageById(14400007));
    // The suggested name is the input's text; a create with it unchanged is refused below.
    if (nameInput)
        nameInput->value(Language::GetLanguageById(WordSuggestedName));
    if (lbCost)
        lbCost->text(Language::GetLanguageById(14400008, Game::GameData::GetGameData().createGuildCost));
    // Read back from the input rather than from the language table, so that ClickCreate compares
    // two values from the same source. Without an input both sides are empty and a create is
    // refused.
    initialGuildName = nameInput ? nameInput->value() : std::string();
    // Emblems already placed under the grid are kept. Copies are made only for an empty grid, and
    // before Reposition so that they are laid out too.
    if (emblemGrid && emblemGrid->children().empty())
        GenerateEmblems();
    if (emblemGrid)
        if (auto* g = emblemGrid->GetComponent<Engine::UIGrid>())
            g->Reposition();
    if (emblemScrollView)
        emblemScrollView->ResetPosition();
}

void GuildCreateView::GenerateEmblems() {
    if (!emblemTemplate || !emblemGrid)
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    for (uint32_t n = 1; n <= EMBLEM_COUNT; ++n) {
        Engine::SceneObject* emblem =
            Engine::SceneObject::Instantiate(emblemTemplate.get(), emblemGrid.get());
        // The name must stay a bare number, because ClickEmblem accepts nothing else.
        emblem->name(std::to_string(n));
        emblem->SetActive(true);
        if (Engine::SceneObject* icon = emblem->Find("Sprite Icon"))
            if (auto* sprite = icon->GetComponent<Engine::UISprite>()) {
                if (ui)
                    sprite->atlas(ui->GetAtlas("guild_icon"));
                sprite->spriteName(std::to_string(n));
            }
        // The mark starts on emblem 1, in step with the default id.
        if (n == 1 && chosenMark) {
            chosenMark->SetParent(emblem);
            _chosenEmblemId = 1;
        }
    }
    if (emblemTemplate)
        emblemTemplate->SetActive(false);
}

void GuildCreateView::ClickEmblem(Engine::SceneObject* emblem) {
    if (!emblem)
        return;
    uint32_t id = 0;
    const std::string& name = emblem->name();
    auto [end, err] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The whole name has to be a number from 1 to EMBLEM_COUNT: "2" gives 2, while "2x" stops
    // before its end, "" fails to parse and "4" is above 3.
    if (err != std::errc() || end != name.data() + name.size() || id < 1 || id > EMBLEM_COUNT) {
        MDebug::LogError("guild emblem object \"" + name + "\" is not an emblem number");
        return;
    }
    if (id == _chosenEmblemId)
        return;
    _chosenEmblemId = id;
    if (chosenMark)
        chosenMark->SetParent(emblem);
}

void GuildCreateView::Show() {
    gameObject()->SetActive(true);
}

// Only hides the panel, so the typed name and the chosen emblem are not reset here.
void GuildCreateView::ClickClose() {
    gameObject()->SetActive(false);
}

void GuildCreateView::ClickCreate() {
    const std::string text = nameInput ? nameInput->value() : std::string();
    if (text == initialGuildName) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordSuggestedName));
        return;
    }
    if (auto* guild = Controller::GuildController::Instance())
        guild->SendCreateGuildRequest(text, _chosenEmblemId);
}

}  // namespace Zel::Guild::View
