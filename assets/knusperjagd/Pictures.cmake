# The pictures of the maze game that the asset tool draws (group knusperjagd).
set(KNUSPERJAGD_PICTURE_FILES
  labyrinth.png tiles.png hintergrund.png
  neues_spiel.png beenden.png hilfe.png info.png rekord.png punkte.png
  ein_spieler.png ein_spieler_aktiv.png zwei_spieler.png zwei_spieler_aktiv.png
  taste_oben.png taste_rechts.png taste_links.png taste_esc.png taste_f1.png taste_p.png
  icon.png)
# Its own sounds, in the program folder's sub-folder "Spiele".
set(KNUSPERJAGD_SOUND_FILES
  Spiele/essepunkt.wav Spiele/essefrucht.wav Spiele/essegeist.wav
  Spiele/tot.wav Spiele/extraleben.wav Spiele/startmusik.wav)
