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

// Daily challenge screen.
inline constexpr Words daily_prizes{
    "Jeden Tag ein Preis!",    "A prize every day!",  "¡Un premio cada día!",
    "Un premio ogni giorno!",  "Каждый день — приз!", "Um prêmio por dia!",
    "Un cadeau chaque jour !", "Her gün bir ödül!",   "Ett pris varje dag!"};
inline constexpr Words daily_one_a_day{
    "Jeden Tag ein neues Level!",      "A new level every day!",       "¡Un nivel nuevo cada día!",
    "Un livello nuovo ogni giorno!",   "Каждый день — новый уровень!", "Um nível novo todo dia!",
    "Un nouveau niveau chaque jour !", "Her gün yeni bir seviye!",     "En ny nivå varje dag!"};
inline constexpr Words daily_one_try{
    "Ein Versuch nach dem anderen!", "One try at a time!",        "¡Un intento cada vez!",
    "Un tentativo alla volta!",      "По одной попытке за раз!",  "Uma tentativa de cada vez!",
    "Un essai à la fois !",          "Her seferinde bir deneme!", "Ett försök i taget!"};
inline constexpr Words daily_in_a_row{"Tage in Folge",   "Days in a row", "Días seguidos",
                                      "Giorni di fila",  "Дней подряд",   "Dias seguidos",
                                      "Jours d'affilée", "Üst üste gün",  "Dagar i rad"};
inline constexpr Words dev_next_day{"+1 Tag", "+1 day",  "+1 día", "+1 giorno", "+1 день",
                                    "+1 dia", "+1 jour", "+1 gün", "+1 dag"};
inline constexpr Words dev_next_hour{"+1 Stunde", "+1 hour",  "+1 hora", "+1 ora",  "+1 час",
                                     "+1 hora",   "+1 heure", "+1 saat", "+1 timme"};
inline constexpr Words dev_reset_clock{"Uhr zurück",       "Reset clock",   "Reiniciar reloj",
                                       "Azzera orologio",  "Сброс часов",   "Zerar relógio",
                                       "Remettre l'heure", "Saati sıfırla", "Nollställ klockan"};
inline constexpr Words dev_reload{"Neu laden", "Reload",        "Recargar",
                                  "Ricarica",  "Перезагрузить", "Recarregar",
                                  "Recharger", "Yeniden yükle", "Ladda om"};
inline constexpr Words dev_launch{"Starten", "Launch", "Lanzar", "Avvia", "Запуск",
                                  "Iniciar", "Lancer", "Başlat", "Starta"};
inline constexpr Words dev_lock{"Sperren",  "Lock",    "Bloquear", "Blocca", "Заблокировать",
                                "Bloquear", "Bloquer", "Kilitle",  "Lås"};
inline constexpr Words dev_wipe{"Alles löschen",  "Wipe all",    "Borrar todo",
                                "Cancella tutto", "Стереть всё", "Apagar tudo",
                                "Tout effacer",   "Hepsini sil", "Radera allt"};

// Practice: the practice screen, its five scenes and the entry on the mode selection.
inline constexpr Words practice{"Üben",     "Practice",    "Practicar", "Allenamento", "Тренировка",
                                "Praticar", "S'entraîner", "Alıştırma", "Öva"};
inline constexpr Words practice_pick{"Such dir eine Übung aus!",
                                     "Pick something to practise!",
                                     "¡Elige qué quieres practicar!",
                                     "Scegli cosa allenare!",
                                     "Выбери, что потренировать!",
                                     "Escolha o que praticar!",
                                     "Choisis ce que tu veux t'entraîner à faire !",
                                     "Ne çalışmak istediğini seç!",
                                     "Välj vad du vill öva på!"};
inline constexpr Words back{"Zurück", "Back",   "Volver", "Indietro", "Назад",
                            "Voltar", "Retour", "Geri",   "Tillbaka"};
inline constexpr Words practice_run{
    "Mal-Sterne",       "Times stars",         "Estrellas de multiplicar", "Stelle delle tabelline",
    "Звёзды умножения", "Estrelas da tabuada", "Étoiles des tables",       "Çarpım yıldızları",
    "Gångerstjärnor"};
inline constexpr Words practice_run_about{
    "Zehn Malaufgaben, drei Herzen, bis zu drei Sterne",
    "Ten times questions, three hearts, up to three stars",
    "Diez multiplicaciones, tres corazones, hasta tres estrellas",
    "Dieci moltiplicazioni, tre cuori, fino a tre stelle",
    "Десять примеров, три сердца, до трёх звёзд",
    "Dez contas de vezes, três corações, até três estrelas",
    "Dix multiplications, trois cœurs, jusqu'à trois étoiles",
    "On çarpma sorusu, üç kalp, üç yıldıza kadar",
    "Tio gångertal, tre hjärtan, upp till tre stjärnor"};
inline constexpr Words practice_drill{"Mal üben",        "Times practice", "Multiplicar",
                                      "Moltiplicazioni", "Умножение",      "Praticar vezes",
                                      "Multiplications", "Çarpma çalış",   "Öva gånger"};
inline constexpr Words practice_drill_about{"Malnehmen im Zahlenraum deines Levels",
                                            "Times tables with the numbers of your level",
                                            "Multiplica con los números de tu nivel",
                                            "Moltiplica con i numeri del tuo livello",
                                            "Умножение с числами твоего уровня",
                                            "Multiplique com os números do seu nível",
                                            "Multiplie avec les nombres de ton niveau",
                                            "Seviyenin sayılarıyla çarpma",
                                            "Gånger med talen på din nivå"};
inline constexpr Words practice_tables{"Einmaleins",
                                       "Times tables",
                                       "Tablas",
                                       "Tabelline",
                                       "Таблица умножения",
                                       "Tabuada",
                                       "Tables de multiplication",
                                       "Çarpım tablosu",
                                       "Multiplikationstabellen"};
inline constexpr Words practice_tables_about{"Das kleine Einmaleins bis 9 mal 9",
                                             "The small times tables up to 9 times 9",
                                             "Las tablas hasta 9 por 9",
                                             "Le tabelline fino a 9 per 9",
                                             "Таблица умножения до 9 на 9",
                                             "A tabuada até 9 vezes 9",
                                             "Les tables jusqu'à 9 fois 9",
                                             "9 kere 9'a kadar çarpım tablosu",
                                             "Gångertabellerna upp till 9 gånger 9"};
inline constexpr Words practice_addition{"Plus auf Zeit",     "Speedy sums",      "Sumas rápidas",
                                         "Somme veloci",      "Быстрое сложение", "Somas rápidas",
                                         "Additions express", "Hızlı toplama",    "Snabba plus"};
inline constexpr Words practice_addition_about{
    "Zahlen bis 99 zusammenzählen, bevor die Uhr abläuft",
    "Add numbers up to 99 before the clock runs out",
    "Suma números hasta 99 antes de que acabe el reloj",
    "Somma numeri fino a 99 prima che scada il tempo",
    "Складывай числа до 99, пока идут часы",
    "Some números até 99 antes que o relógio acabe",
    "Additionne des nombres jusqu'à 99 avant la fin du temps",
    "Süre bitmeden 99'a kadar sayıları topla",
    "Lägg ihop tal upp till 99 innan klockan tar slut"};
inline constexpr Words practice_powers{
    "Hoch 2, hoch 3",  "Squares and cubes", "Cuadrados y cubos",
    "Quadrati e cubi", "Квадраты и кубы",   "Quadrados e cubos",
    "Carrés et cubes", "Kareler ve küpler", "Kvadrater och kuber"};
inline constexpr Words practice_powers_about{"Quadrat- und Kubikzahlen gegen die Uhr",
                                             "Squares and cubes against the clock",
                                             "Cuadrados y cubos contra el reloj",
                                             "Quadrati e cubi contro il tempo",
                                             "Квадраты и кубы на время",
                                             "Quadrados e cubos contra o relógio",
                                             "Carrés et cubes contre la montre",
                                             "Süreye karşı kareler ve küpler",
                                             "Kvadrater och kuber mot klockan"};
inline constexpr Words practice_endless{"Übe, so lange du magst!",
                                        "Practise as long as you like!",
                                        "¡Practica todo lo que quieras!",
                                        "Allenati quanto vuoi!",
                                        "Тренируйся сколько хочешь!",
                                        "Pratique o quanto quiser!",
                                        "Entraîne-toi autant que tu veux !",
                                        "İstediğin kadar çalış!",
                                        "Öva så länge du vill!"};
inline constexpr Words practice_credit{
    "Jede richtige Antwort bringt 2 Sekunden!",   "Every right answer gives you 2 more seconds!",
    "¡Cada respuesta correcta te da 2 segundos!", "Ogni risposta giusta ti dà 2 secondi!",
    "Каждый верный ответ даёт 2 секунды!",        "Cada resposta certa dá 2 segundos!",
    "Chaque bonne réponse donne 2 secondes !",    "Her doğru cevap 2 saniye kazandırır!",
    "Varje rätt svar ger 2 sekunder till!"};

}  // namespace scenes::texts
