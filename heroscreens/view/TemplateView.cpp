/*
 * Gives the cloned blocks of the hero tabs their shared base: a label bound once on demand, an
 * empty default for SetInfo and a helper that clones templates.
 */
#include "heroscreens/view/TemplateView.h"

#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"

namespace Zel::Hero::View {

void TemplateView::SetInfo(uint32_t, std::shared_ptr<Model::HeroInfo>) {}

void TemplateView::BindDescribe() {
    if (m_describeBound)
        return;
    m_describeBound = true;
    // A label that is already set is kept.
    if (!describe)
        describe = Engine::UIBinder(gameObject()).TryGet<Engine::UILabel>("describe");
}

Engine::SceneObject* TemplateView::CreateTemplate(const Engine::SceneObject* original,
                                                  Engine::SceneObject* parent) {
    if (!original)
        return nullptr;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(original);
    copy->SetActive(true);
    // The local transform is set after the parenting, so the template's own offset and scale do
    // not carry over.
    copy->SetParent(parent, false);
    copy->localScale({1, 1, 1});
    copy->localPosition({0, 0, 0});
    copy->localRotation(Engine::Quaternion{});
    return copy;
}

}  // namespace Zel::Hero::View
