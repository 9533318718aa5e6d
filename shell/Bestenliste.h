#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace shell {

class Umgebung;

// The best-players list file and the best-mark check. The list in memory is
// Umgebung::beste; the best-players window shows it.

std::string BesteDatei(const Umgebung& u);
// Writes the defaults; true when written (the start-up drops a failure).
bool BesteListeAnlegen(Umgebung& u);
// Reads the file into the lists; a failure is reported (where the game does) and the
// lists keep the lines read so far. A score line that is not a whole number is reported
// as a failed read and kept as it stands: its row is an open place of the check. True
// when the read succeeded.
bool BesteListeEinlesen(Umgebung& u);
// Writes the lists; a failure is reported and the old file stays whole.
bool BesteListeSpeichern(Umgebung& u);
// Start-up: the file is written with its defaults when missing, then read.
void BesteListeVorbereiten(Umgebung& u);
// Start-up of a game that reads the list only where it is used: the file is written
// with its defaults when missing, and not read.
void BesteListeAnlegenWennFehlt(Umgebung& u);
// Reads the file unless the list was read in this run: every use of the list calls it
// first, as every use loads the best-players window.
void BesteListeLaden(Umgebung& u);

// The check of a game's score at its end; ends in exactly one call of the main
// window's ExternesEnde. The second form (the secret-number game when the
// number is found) keeps BesteEintragen as it is and has its own refusal text.
enum class BestmarkenForm { Standard, Gefunden };
void PruefeBestmarke(Umgebung& u, std::int32_t punkte,
                     BestmarkenForm form = BestmarkenForm::Standard);
// The score goes into row `platz`, the window takes the name, then ExternesEnde.
void SpielerEintragen(Umgebung& u, int platz, std::int32_t punkte);

// Shows the list for viewing, placed by offset (twips) from the main window.
void BesteAnsehen(Umgebung& u, int dxTwips, int dyTwips);

// The best-players window's actions, shared by the real window and the tests'
// stand-in. Names: the texts of the five name boxes. Only the typed name of an entry
// is taken (the other boxes are locked), so stored names stay as they are.
void BesteFensterUebernehmen(Umgebung& u, const std::vector<std::string>& namen);
// Empties the list after the question; nothing in entry mode. The question comes when
// a name is not "Niemand", in the older window whatever the names. A failed rewrite is
// reported as a failed save and the list stays as the file holds it.
enum class LeerenFrage { WennNamen, Immer };
void BesteLeeren(Umgebung& u, LeerenFrage frage = LeerenFrage::WennNamen);

} // namespace shell
