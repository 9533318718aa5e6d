#pragma once

#include <string>
#include <vector>

class QWidget;

namespace shell {

// Each text of a label or button shown in `fenster` (the window itself and all it holds)
// that its rectangle cannot hold whole in the widget's font, or that stands out of a
// parent, as "name/text: braucht WxH, hat WxH"; and each text box that does not show its
// text from the start, as "name/text: zeigt ab Zeichen N". Hidden widgets, widgets whose
// middle lies outside their parents (the keyboard-only buttons beside a client area) and
// empty texts are left out.
std::vector<std::string> abgeschnitteneTexte(const QWidget* fenster);
// The same added to `cut`, each led by the state the window was seen in.
void sammleAbgeschnitteneTexte(std::vector<std::string>& cut, const QWidget* fenster,
                               const std::string& zustand);

} // namespace shell
