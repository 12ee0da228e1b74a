#pragma once

#include "scenes/Words.h"

// Every nine-language text of the screens, in one place, so a translator edits this file alone.
// Each entry lists German, English, Spanish, Italian, Russian, Portuguese, French, Turkish and
// Swedish, in the order of the language numbers.
namespace scenes::texts {

// Main menu and first-run card.
inline constexpr Words welcome{"Willkommen!", "Welcome!",          "¡Bienvenido!",
                               "Benvenuto!",  "Добро пожаловать!", "Bem-vindo!",
                               "Bienvenue !", "Hoş geldin!",       "Välkommen!"};
inline constexpr Words your_name{"Dein Name", "Your name",  "Tu nombre", "Il tuo nome", "Твоё имя",
                                 "Seu nome",  "Ton prénom", "Adın",      "Ditt namn"};
inline constexpr Words type_it_here{"Hier eingeben", "Type it here", "Escríbelo aquí",
                                    "Scrivilo qui",  "Введи здесь",  "Digite aqui",
                                    "Écris-le ici",  "Buraya yaz",   "Skriv här"};
inline constexpr Words done{"Fertig!", "Done!",     "¡Listo!", "Fatto!", "Готово!",
                            "Pronto!", "Terminé !", "Tamam!",  "Klar!"};
inline constexpr Words about{"Über Starsums",    "About Starsums",    "Acerca de Starsums",
                             "Info su Starsums", "О Starsums",        "Sobre Starsums",
                             "À propos",         "Starsums hakkında", "Om Starsums"};

// Mode selection.
inline constexpr Words mode_multiplication{"Multiplikation",  "Multiplication", "Multiplicación",
                                           "Moltiplicazione", "Умножение",      "Multiplicação",
                                           "Multiplication",  "Çarpma",         "Multiplikation"};
inline constexpr Words mode_addition{"Addition", "Addition", "Suma",    "Addizione", "Сложение",
                                     "Adição",   "Addition", "Toplama", "Addition"};
inline constexpr Words mode_subtraction{"Subtraktion",  "Subtraction", "Resta",
                                        "Sottrazione",  "Вычитание",   "Subtração",
                                        "Soustraction", "Çıkarma",     "Subtraktion"};
inline constexpr Words mode_division{"Division", "Division", "División", "Divisione", "Деление",
                                     "Divisão",  "Division", "Bölme",    "Division"};
inline constexpr Words mode_squares{"Quadratzahlen", "Squares", "Cuadrados", "Quadrati", "Квадраты",
                                    "Quadrados",     "Carrés",  "Kareler",   "Kvadrater"};
inline constexpr Words mode_roots{"Wurzeln", "Square roots", "Raíces",  "Radici", "Корни",
                                  "Raízes",  "Racines",      "Karekök", "Rötter"};
inline constexpr Words mode_mixed{"Gemischt", "Mixed",   "Mixto",   "Misto",  "Смешанный",
                                  "Misto",    "Mélangé", "Karışık", "Blandat"};

// Level maps.
inline constexpr Words age_prefix{
    "Alter: ", "Age: ", "Edad: ", "Età: ", "Возраст: ", "Idade: ", "Âge : ", "Yaş: ", "Ålder: "};

// Level run.
inline constexpr Words run_lost{"Verloren!",  "You lost!",    "¡Has perdido!",
                                "Hai perso!", "Ты проиграл!", "Você perdeu!",
                                "Perdu !",    "Kaybettin!",   "Du förlorade!"};
inline constexpr Words points{"Punkte", "Points", "Puntos", "Punti", "Очки",
                              "Pontos", "Points", "Puan",   "Poäng"};
inline constexpr Words time_bonus{"Zeitbonus",      "Time bonus",     "Bonus de tiempo",
                                  "Bonus tempo",    "Бонус за время", "Bônus de tempo",
                                  "Bonus de temps", "Zaman bonusu",   "Tidsbonus"};
inline constexpr Words total{"Insgesamt", "Total", "Total",  "Totale", "Итого",
                             "Total",     "Total", "Toplam", "Totalt"};
inline constexpr Words question{"Frage",    "Question", "Pregunta", "Domanda", "Вопрос",
                                "Pergunta", "Question", "Soru",     "Fråga"};
inline constexpr Words tap_right_answer{
    "Tippe auf die richtige Antwort!", "Tap the right answer!",      "¡Toca la respuesta correcta!",
    "Tocca la risposta giusta!",       "Нажми на правильный ответ!", "Toque na resposta certa!",
    "Touche la bonne réponse !",       "Doğru cevaba dokun!",        "Tryck på rätt svar!"};
inline constexpr Words three_mistakes{"Drei Fehler, und die Runde ist vorbei.",
                                      "Three mistakes and the round is over.",
                                      "Tres errores y la ronda termina.",
                                      "Tre errori e il round finisce.",
                                      "Три ошибки — и раунд окончен.",
                                      "Três erros e a rodada acaba.",
                                      "Trois erreurs et la manche est finie.",
                                      "Üç hata ve tur biter.",
                                      "Tre fel och rundan är slut."};
inline constexpr Words run_won{"Geschafft!",      "Well done!",  "¡Lo lograste!",
                               "Ce l'hai fatta!", "Получилось!", "Conseguiu!",
                               "Bravo !",         "Başardın!",   "Klart!"};
inline constexpr Words menu{"Menü", "Menu", "Menú", "Menu", "Меню", "Menu", "Menu", "Menü", "Meny"};
inline constexpr Words again{"Nochmal", "Again",  "Otra vez", "Ancora", "Ещё раз",
                             "De novo", "Encore", "Tekrar",   "Igen"};
inline constexpr Words next{"Weiter",  "Next",    "Siguiente", "Avanti", "Дальше",
                            "Próximo", "Suivant", "İleri",     "Nästa"};
inline constexpr Words next_level_open{"Super! Das nächste Level ist frei.",
                                       "Great! The next level is open.",
                                       "¡Genial! El siguiente nivel está abierto.",
                                       "Ottimo! Il livello successivo è aperto.",
                                       "Отлично! Следующий уровень открыт.",
                                       "Ótimo! O próximo nível está aberto.",
                                       "Super ! Le niveau suivant est ouvert.",
                                       "Harika! Sonraki seviye açıldı.",
                                       "Toppen! Nästa nivå är öppen."};
inline constexpr Words to_next_level{
    "zum nächsten Level",    "to the next level",    "al siguiente nivel",
    "al livello successivo", "на следующий уровень", "para o próximo nível",
    "au niveau suivant",     "sonraki seviyeye",     "till nästa nivå"};
inline constexpr Words have_another_go{"Versuch es gleich noch einmal!",
                                       "Have another go!",
                                       "¡Inténtalo otra vez!",
                                       "Riprova subito!",
                                       "Попробуй ещё раз!",
                                       "Tente de novo!",
                                       "Essaie encore une fois !",
                                       "Hemen tekrar dene!",
                                       "Försök igen direkt!"};

// Daily challenge.
inline constexpr Words daily_title{"Tägliche Aufgabe", "Daily challenge",    "Desafío diario",
                                   "Sfida quotidiana", "Ежедневное задание", "Desafio diário",
                                   "Défi du jour",     "Günlük görev",       "Daglig utmaning"};
inline constexpr Words daily_soon{"Kommt bald!", "Coming soon!", "¡Muy pronto!",
                                  "In arrivo!",  "Скоро!",       "Em breve!",
                                  "Bientôt !",   "Çok yakında!", "Kommer snart!"};
inline constexpr Words daily_later{"Die tägliche Aufgabe kommt in einer späteren Version.",
                                   "The daily challenge is coming in a later version.",
                                   "El desafío diario llegará en una versión posterior.",
                                   "La sfida quotidiana arriverà in una versione successiva.",
                                   "Ежедневное задание появится в следующей версии.",
                                   "O desafio diário chegará numa versão futura.",
                                   "Le défi du jour arrivera dans une prochaine version.",
                                   "Günlük görev sonraki bir sürümde gelecek.",
                                   "Den dagliga utmaningen kommer i en senare version."};
inline constexpr Words back_to_menu{"Zurück zum Menü", "Back to menu", "Volver al menú",
                                    "Torna al menu",   "В меню",       "Voltar ao menu",
                                    "Retour au menu",  "Menüye dön",   "Tillbaka till menyn"};

// The web page's notices (shown above the game in the browser).
inline constexpr Words web_no_storage{
    "Dieser Browser speichert hier nichts (privates Fenster?): Du kannst spielen, aber dein "
    "Fortschritt ist weg, wenn du den Tab schließt.",
    "This browser keeps nothing here (a private window?): you can play, but your progress is "
    "gone when you close the tab.",
    "Este navegador no guarda nada aquí (¿ventana privada?): puedes jugar, pero tu progreso se "
    "pierde al cerrar la pestaña.",
    "Questo browser non salva nulla qui (finestra privata?): puoi giocare, ma i tuoi progressi "
    "spariscono quando chiudi la scheda.",
    "Этот браузер ничего здесь не сохраняет (приватное окно?): играть можно, но прогресс "
    "пропадёт, когда ты закроешь вкладку.",
    "Este navegador não guarda nada aqui (janela privada?): podes jogar, mas o teu progresso "
    "desaparece quando fechares o separador.",
    "Ce navigateur ne garde rien ici (fenêtre privée ?) : tu peux jouer, mais ta progression "
    "disparaît quand tu fermes l'onglet.",
    "Bu tarayıcı burada hiçbir şey saklamıyor (gizli pencere mi?): oynayabilirsin ama sekmeyi "
    "kapatınca ilerlemen kaybolur.",
    "Den här webbläsaren sparar ingenting här (privat fönster?): du kan spela, men dina "
    "framsteg försvinner när du stänger fliken."};

}  // namespace scenes::texts
