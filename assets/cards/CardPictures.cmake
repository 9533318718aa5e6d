# The card pictures the asset tool draws for group "cards" (embedded by cards_ui under
# :/cards/). Faces card_01 to card_52 follow the card numbering: Karo, Herz, Pik, Kreuz,
# each from Zwei up to As.
set(CARD_PICTURE_FILES "")
foreach(set IN ITEMS 1 2 3)
  foreach(n RANGE 1 52)
    if(n LESS 10)
      set(n "0${n}")
    endif()
    list(APPEND CARD_PICTURE_FILES set${set}/card_${n}.png)
  endforeach()
  list(APPEND CARD_PICTURE_FILES set${set}/back.png)
endforeach()
list(APPEND CARD_PICTURE_FILES
  set1/shadow.png
  set1/empty_card.png
  arrows/arrow_0.png
  arrows/arrow_1.png)
# The card-picture chooser's background, options and buttons.
list(APPEND CARD_PICTURE_FILES chooser/hintergrund.png chooser/uebernehmen.png chooser/abbrechen.png)
foreach(set IN ITEMS 1 2 3)
  list(APPEND CARD_PICTURE_FILES chooser/opt_${set}.png chooser/opt_aktiv_${set}.png)
endforeach()
# The won/lost statistics window of the patiences: background and its two buttons.
list(APPEND CARD_PICTURE_FILES statistik/hintergrund.png statistik/loeschen.png statistik/ok.png)
