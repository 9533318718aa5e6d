#pragma once

// The game shell library: what every program of the collection stands on.
#include "BesteListe.h"
#include "Bestenliste.h"
#include "Dialoge.h"
#include "Einzelstart.h"
#include "Hauptfenster.h"
#include "Profil.h"
#include "Umgebung.h"
#include "Wuerfel.h"
#include "ui/Bedienelemente.h"
#include "ui/FensterDialoge.h"
#include "ui/Twips.h"
#include "ui/frmBeste.h"
#include "ui/frmDigital.h"
#include "ui/frmHintergrund.h"
#include "ui/frmMsgJa.h"
#include "ui/frmMsgOk.h"
