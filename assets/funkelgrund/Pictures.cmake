# The pictures of the run-hint puzzle that the asset tool draws (group funkelgrund).
set(FUNKELGRUND_PICTURE_FILES
  platte0.png platte1.png platte2.png diamant.png
  zahl0.png zahl1.png zahl2.png zahl3.png zahl4.png zahl5.png
  zahl6.png zahl7.png zahl8.png zahl9.png zahl10.png
  pfeil0.png pfeil1.png pfeilhoch0.png pfeilhoch1.png
  hilfe.png hilfe_gruen.png info.png info_gruen.png oeffnen.png speichern.png
  einstellungen.png neues_spiel.png beenden.png naechster_level.png wiederholen.png bester.png
  modus1.png modus2.png modus3.png modus1_wahl.png modus2_wahl.png modus3_wahl.png
  level0.png level1.png level2.png level3.png level4.png level5.png
  level0_wahl.png level1_wahl.png level2_wahl.png level3_wahl.png level4_wahl.png
  level5_wahl.png
  sound_an.png sound_aus.png abbrechen.png uebernehmen.png
  hintergrund.png optionen.png icon.png)
