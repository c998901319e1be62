#pragma once

#include <string>
#include <string_view>

namespace Engine {

class SceneObject;

// Layout assets: a view's tree as XML, loaded through Resources by path (extension ".xml"):
//
//     <layout>
//       <object name="select_view" layer="5">
//         <UIPanel depth="10"/>
//         <SelectView/>                                  <!-- any registered component class -->
//         <object name="core" pos="0,40,0">
//           <object name="title"><UILabel text="Title" fontSize="24" overflow="ResizeFreely"/></object>
//           <object name="btnConfirm" active="false">
//             <UISprite atlas="uiatlas/common" sprite="btn" width="160" height="60"/>
//             <UIBoxCollider/>                           <!-- fitted to the widget -->
//             <UIButton onClick="SelectView.ClickConfirm"/>
//           </object>
//         </object>
//       </object>
//     </layout>
//
// An <object> takes name, active, layer (a number, or "Default"/"UI"), tag, pos, rot (Euler degrees) and
// scale. Any other element is a component created by class name from the ComponentRegistry; its attributes go
// to the component (UILayoutTarget) once the whole tree exists, before the tree becomes active, so Awake sees
// them. An unknown class or bad XML refuses the whole layout (logged, null); an attribute no component takes
// is logged and skipped.
class UILayout {
public:
    // Registers the widget classes and the ".xml" loader of the current client's Resources.
    static void Install();
    // Builds the tree under `parent` (a new root when null). `source` names the layout in messages.
    static SceneObject* Build(std::string_view xml, SceneObject* parent, std::string_view source,
                              std::string* error = nullptr);
};

}  // namespace Engine
