#pragma once

namespace shell {

// A test reaches its state by commands only. A command run as such a step, whose Ergebnis
// the test does not look at, goes through schritt: every game marks its Ergebnis
// [[nodiscard]], so that no window drops one unseen. Only a command's Ergebnis (it holds
// the sounds) passes.
template <class Ergebnis>
requires requires(const Ergebnis& e)
{
    e.sounds;
}
void schritt(const Ergebnis& /*befehl*/) {}

} // namespace shell
