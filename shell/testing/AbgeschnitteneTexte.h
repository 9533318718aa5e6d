#pragma once

#include <string>
#include <vector>

class QWidget;

namespace shell {

// Each text of a label or button shown in `fenster` (the window itself and all it holds)
// that its rectangle cannot hold whole in the widget's font, as
// "name/text: braucht WxH, hat WxH". Hidden widgets and empty texts are left out.
std::vector<std::string> abgeschnitteneTexte(const QWidget* fenster);

} // namespace shell
