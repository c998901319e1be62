/*
 * Fills one row of the guide and opens the feature behind its button. SetData binds the layout
 * parts if needed, writes the texts, tints the stars and attaches the click handler. The handler
 * reads the row kept in data at the time of the click, so the latest SetData decides what opens.
 */
#include "guide/stronger/StrongerItemView.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "ui/util/ViewParts.h"

namespace Zel::Stronger::View {

using GameBase::Language::Language;

namespace {
using UI::ViewParts::Label;
}  // namespace

void StrongerItemView::Awake() {
    Bind();
}

void StrongerItemView::Bind() {
    // Awake and SetData both call Bind; the flag makes the lookups run once, whichever comes
    // first.
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* self = gameObject();
    Engine::UIBinder parts(self);
    gotoBtn = self->Find("gotoBtn");
    gotoLabel = parts.TryGet<Engine::UILabel>("gotoBtn/gotoLabel");
    tipsLabel = parts.TryGet<Engine::UILabel>("tipsLabel");
    tuijianLabel = parts.TryGet<Engine::UILabel>("tuijianLabel");
    sp_stars = self->Find("sp_stars");
}

// The click handler captures this, so it is taken off the button before the component goes away.
void StrongerItemView::OnDestroy() {
    if (Engine::SceneObject* button = gotoBtn.get())
        if (auto* listener = button->GetComponent<Engine::UIEventListener>())
            listener->onClick.Remove(this);
}

void StrongerItemView::SetData(const std::shared_ptr<const Model::StrongerData>& row) {
    Bind();
    data = row;
    Label(gotoLabel, Language::GetLanguageById(WordGo));
    // A null row blanks the text, and click_goto then does nothing.
    Label(tipsLabel, row ? Language::GetLanguageById(row->Name) : std::string());
    Label(tuijianLabel, Language::GetLanguageById(WordRecommend));
    // Stars past the recommendation are tinted; those up to it keep the layout's colour.
    if (row && sp_stars)
        for (uint32_t n = row->Stars + 1; n <= MAX_STARS; ++n)
            if (Engine::SceneObject* star = sp_stars->Find(STAR_PREFIX + std::to_string(n)))
                if (auto* sprite = star->GetComponent<Engine::UISprite>())
                    sprite->color(UnlitStar);
    if (Engine::UIEventListener* listener = Engine::UIEventListener::Get(gotoBtn.get())) {
        // Removing first keeps a single handler when SetData is called again, so one click opens
        // one window.
        listener->onClick.Remove(this);
        listener->onClick.Add(this, [this](Engine::SceneObject*) { click_goto(); });
    }
}

void StrongerItemView::click_goto() {
    if (!data)
        return;
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->OpenFunctionWindow(static_cast<Game::FunctionType>(data->FuntionID), data->Value);
}

}  // namespace Zel::Stronger::View
