-- Called once each time a view is newly built, with the view's layout path and its scene object. The demo
-- content changes no view; an edition that needs to move or hide a widget does it here.
function ModifyUI(path, view)
end
