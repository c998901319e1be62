/*
 * Writes the word for an id into the title's label, binding it first in case Awake has not run.
 */
#include "heroscreens/view/TitleView.h"

#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"

namespace Zel::Hero::View {

void TitleView::SetInfo(uint32_t wordId, std::shared_ptr<Model::HeroInfo>) {
    BindDescribe();
    if (Engine::UILabel* l = describe.get())
        l->text(GameBase::Language::Language::GetLanguageById(wordId));
}

}  // namespace Zel::Hero::View
