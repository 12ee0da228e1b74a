/*
 * Holds the words of the screens as compile-time constants, one Words value for one text. A
 * builder makes a label from the German string and passes the whole entry to translate, as
 * add_store_banner does. Strings meet their language by position alone, so two swapped strings
 * still compile and show the wrong language. Marks such as {0} stand for values put in later, and
 * their numbers let a language change the order. As inline variables at namespace scope the
 * entries live for the whole run, so code may keep references to them.
 */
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
// French asks for the first name, "prénom", where the other languages say "name". The messages
// name_taken and type_a_name use the same French word, so a change here belongs in those two as
// well.
inline constexpr Words your_name{"Dein Name", "Your name",  "Tu nombre", "Il tuo nome", "Твоё имя",
                                 "Seu nome",  "Ton prénom", "Adın",      "Ditt namn"};
// German uses the plain infinitive "Hier eingeben", while the other languages give an instruction
// to the reader. Both are normal for a hint in a form, so the German needs no "du" form here.
inline constexpr Words type_it_here{"Hier eingeben", "Type it here", "Escríbelo aquí",
                                    "Scrivilo qui",  "Введи здесь",  "Digite aqui",
                                    "Écris-le ici",  "Buraya yaz",   "Skriv här"};
// French sets a space before an exclamation mark, a question mark, a colon and a semicolon. The
// space in "Terminé !" is therefore part of the text, and tidying it away would make the French
// wrong here and in the other entries.
inline constexpr Words done{"Fertig!", "Done!",     "¡Listo!", "Fatto!", "Готово!",
                            "Pronto!", "Terminé !", "Tamam!",  "Klar!"};
// The game's name is written into eight of these strings; the French one says only "À propos". The
// name also stands in the nine strings of already_running and of bad_progress_file, so a new name
// has to be changed by hand in each of these places.
inline constexpr Words about{"Über Starsums",    "About Starsums",    "Acerca de Starsums",
                             "Info su Starsums", "О Starsums",        "Sobre Starsums",
                             "À propos",         "Starsums hakkında", "Om Starsums"};

// Mode selection.
inline constexpr Words mode_multiplication{"Multiplikation",  "Multiplication", "Multiplicación",
                                           "Moltiplicazione", "Умножение",      "Multiplicação",
                                           "Multiplication",  "Çarpma",         "Multiplikation"};
// German, English, French and Swedish share the spelling "Addition". Code or a test that looks at
// the shown word cannot tell these four languages apart here and needs another entry, such as
// mode_squares, where the nine words differ.
inline constexpr Words mode_addition{"Addition", "Addition", "Suma",    "Addizione", "Сложение",
                                     "Adição",   "Addition", "Toplama", "Addition"};
inline constexpr Words mode_subtraction{"Subtraktion",  "Subtraction", "Resta",
                                        "Sottrazione",  "Вычитание",   "Subtração",
                                        "Soustraction", "Çıkarma",     "Subtraktion"};
inline constexpr Words mode_division{"Division", "Division", "División", "Divisione", "Деление",
                                     "Divisão",  "Division", "Bölme",    "Division"};
// Names squares alone, such as 7 × 7 = 49. The practice that also has cubes carries its own title
// in practice_powers, so the two entries are not interchangeable although their words look close.
inline constexpr Words mode_squares{"Quadratzahlen", "Squares", "Cuadrados", "Quadrati", "Квадраты",
                                    "Quadrados",     "Carrés",  "Kareler",   "Kvadrater"};
// The reverse of mode_squares: the square root of 49 is 7. English and Turkish name the square
// root outright, while the other seven languages say just "roots", the usual short school word.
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
// Turkish leaves a noun in the singular after a number, so "Puan" is right beside any count and
// needs no plural ending. The same holds for "Yıldız" in family_stars.
inline constexpr Words points{"Punkte", "Points", "Puntos", "Punti", "Очки",
                              "Pontos", "Points", "Puan",   "Poäng"};
// The same bonus is explained to grown-ups in pace_bonus_rule, which calls it "Zeitbonus" in
// German and "time bonus" in English. Keep both wordings alike, so that a parent finds the word
// from the result again in the explanation.
inline constexpr Words time_bonus{"Zeitbonus",      "Time bonus",     "Bonus de tiempo",
                                  "Bonus tempo",    "Бонус за время", "Bônus de tempo",
                                  "Bonus de temps", "Zaman bonusu",   "Tidsbonus"};
inline constexpr Words total{"Insgesamt", "Total", "Total",  "Totale", "Итого",
                             "Total",     "Total", "Toplam", "Totalt"};
inline constexpr Words question{"Frage",    "Question", "Pregunta", "Domanda", "Вопрос",
                                "Pergunta", "Question", "Soru",     "Fråga"};
// Spanish needs the opening "¡" as well as the closing mark, and the opening "¿" for questions.
// Both are part of the string, so a new Spanish text has to bring its own pair.
inline constexpr Words tap_right_answer{
    "Tippe auf die richtige Antwort!", "Tap the right answer!",      "¡Toca la respuesta correcta!",
    "Tocca la risposta giusta!",       "Нажми на правильный ответ!", "Toque na resposta certa!",
    "Touche la bonne réponse !",       "Doğru cevaba dokun!",        "Tryck på rätt svar!"};
// The number three is spelled out and there is no mark for it, so this line is true only of a
// round that ends at the third mistake. A round with five hearts takes pace_five_mistakes, and one
// that mistakes cannot end takes pace_mistakes_go_on.
inline constexpr Words three_mistakes{"Drei Fehler, und die Runde ist vorbei.",
                                      "Three mistakes and the round is over.",
                                      "Tres errores y la ronda termina.",
                                      "Tre errori e il round finisce.",
                                      "Три ошибки — и раунд окончен.",
                                      "Três erros e a rodada acaba.",
                                      "Trois erreurs et la manche est finie.",
                                      "Üç hata ve tur biter.",
                                      "Tre fel och rundan är slut."};
// English reads the same as well_done, and French says "Bravo !" in both, but German has
// "Geschafft!" here and "Super gemacht!" there. Merging the two entries because the English
// matches would lose that difference.
inline constexpr Words run_won{"Geschafft!",      "Well done!",  "¡Lo lograste!",
                               "Ce l'hai fatta!", "Получилось!", "Conseguiu!",
                               "Bravo !",         "Başardın!",   "Klart!"};
// German and Turkish "Menü" and Spanish "Menú" differ from the plain "Menu" by one accent only.
// The header mixes such letters with Cyrillic and Turkish ones, so it needs an encoding that holds
// them together, such as UTF-8; a single-byte code page would damage some of them.
inline constexpr Words menu{"Menü", "Menu", "Menú", "Menu", "Меню", "Menu", "Menu", "Menü", "Meny"};
// The short form without punctuation, fit for a button. The sentence have_another_go says much the
// same as an encouragement and is too long to take its place.
inline constexpr Words again{"Nochmal", "Again",  "Otra vez", "Ancora", "Ещё раз",
                             "De novo", "Encore", "Tekrar",   "Igen"};
// The namespace keeps short names like next, done, yes and no apart from other code. A source file
// that opens both this namespace and std with using directives would find a plain next ambiguous
// with std::next, so write texts::next there.
inline constexpr Words next{"Weiter",  "Next",    "Siguiente", "Avanti", "Дальше",
                            "Próximo", "Suivant", "İleri",     "Nästa"};
// A complete announcement in two sentences, saying that the level is open already. The phrase
// to_next_level only points the way there and makes no such promise.
inline constexpr Words next_level_open{"Super! Das nächste Level ist frei.",
                                       "Great! The next level is open.",
                                       "¡Genial! El siguiente nivel está abierto.",
                                       "Ottimo! Il livello successivo è aperto.",
                                       "Отлично! Следующий уровень открыт.",
                                       "Ótimo! O próximo nível está aberto.",
                                       "Super ! Le niveau suivant est ouvert.",
                                       "Harika! Sonraki seviye açıldı.",
                                       "Toppen! Nästa nivå är öppen."};
// The nine strings start in lower case, unlike the sentences around them, because this is a phrase
// and not a sentence. In Turkish the ending of "seviyeye" alone carries the "to", so cutting the
// word back to "seviye" would lose the direction.
inline constexpr Words to_next_level{
    "zum nächsten Level",    "to the next level",    "al siguiente nivel",
    "al livello successivo", "на следующий уровень", "para o próximo nível",
    "au niveau suivant",     "sonraki seviyeye",     "till nästa nivå"};
// German "gleich" and Italian "subito" add "straight away", which the other languages leave out or
// express with "again". It encourages after a lost round without naming a reason, so it fits
// whether mistakes or the clock ended it.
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
// Promises a new level for each day, while daily_prizes speaks of the prize. The two are separate
// entries, so a change to how often prizes come does not touch the line about levels, and the
// other way round.
inline constexpr Words daily_one_a_day{
    "Jeden Tag ein neues Level!",      "A new level every day!",       "¡Un nivel nuevo cada día!",
    "Un livello nuovo ogni giorno!",   "Каждый день — новый уровень!", "Um nível novo todo dia!",
    "Un nouveau niveau chaque jour !", "Her gün yeni bir seviye!",     "En ny nivå varje dag!"};
// The sense is that tries come one after another, not that there is a single try in a day. A
// translation has to keep that difference, as "at a time" does in English and "de cada vez" in
// Portuguese.
inline constexpr Words daily_one_try{
    "Ein Versuch nach dem anderen!", "One try at a time!",        "¡Un intento cada vez!",
    "Un tentativo alla volta!",      "По одной попытке за раз!",  "Uma tentativa de cada vez!",
    "Un essai à la fois !",          "Her seferinde bir deneme!", "Ett försök i taget!"};
// A bare phrase with no mark, so the number has to be shown beside it. There are two relatives:
// daily_streak holds the number in its own text, and family_streak is a single word, short enough
// for a heading.
inline constexpr Words daily_in_a_row{"Tage in Folge",   "Days in a row", "Días seguidos",
                                      "Giorni di fila",  "Дней подряд",   "Dias seguidos",
                                      "Jours d'affilée", "Üst üste gün",  "Dagar i rad"};
// The amount is part of the text, here and in dev_next_hour. A button that moved the day on by two
// would need nine new strings, in part with other noun forms: German "Tag" becomes "Tage", and
// Russian "день" becomes "дня".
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
// These words announce that everything is deleted. That is the opposite of remove_sure, which
// promises that a child's progress is put aside, so the entry does not suit the removal of a
// single child.
inline constexpr Words dev_wipe{"Alles löschen",  "Wipe all",    "Borrar todo",
                                "Cancella tutto", "Стереть всё", "Apagar tudo",
                                "Tout effacer",   "Hepsini sil", "Radera allt"};

// Practice: the practice screen, its five scenes and the entry on the mode selection.
inline constexpr Words practice{"Üben",     "Practice",    "Practicar", "Allenamento", "Тренировка",
                                "Praticar", "S'entraîner", "Alıştırma", "Öva"};
// Texts for the child use the familiar form, such as "Such dir", "Выбери" and "Choisis". The gate
// for adults uses the polite one, as in "geben Sie", "Введите" and "Saisissez". Decide who reads a
// new text before choosing the form.
inline constexpr Words practice_pick{"Such dir eine Übung aus!",
                                     "Pick something to practise!",
                                     "¡Elige qué quieres practicar!",
                                     "Scegli cosa allenare!",
                                     "Выбери, что потренировать!",
                                     "Escolha o que praticar!",
                                     "Choisis ce que tu veux t'entraîner à faire !",
                                     "Ne çalışmak istediğini seç!",
                                     "Välj vad du vill öva på!"};
// Names no destination, so it fits any screen that has one before it. Where the text has to say
// that the way leads to the practice screen, back_to_practice is the entry to use.
inline constexpr Words back{"Zurück", "Back",   "Volver", "Indietro", "Назад",
                            "Voltar", "Retour", "Geri",   "Tillbaka"};
// The title of a practice; the line that explains it has the same name with _about at the end. Six
// such pairs follow from here on: practice_run, practice_drill, practice_tables,
// practice_addition, practice_powers and tricky_facts.
inline constexpr Words practice_run{
    "Mal-Sterne",       "Times stars",         "Estrellas de multiplicar", "Stelle delle tabelline",
    "Звёзды умножения", "Estrelas da tabuada", "Étoiles des tables",       "Çarpım yıldızları",
    "Gångerstjärnor"};
// Ten questions, three hearts and three stars are written as words in the nine languages, so a
// change to the practice has to be repeated here. Swapping the number word is not enough in
// Russian: ten takes "примеров", but three would take "примера".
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
// Italian "Moltiplicazioni" and French "Multiplications" are plurals and differ from
// mode_multiplication by a single letter. The plural stands for a series of sums to practise, the
// singular for the kind of arithmetic, so neither is a slip of the other.
inline constexpr Words practice_drill{"Mal üben",        "Times practice", "Multiplicar",
                                      "Moltiplicazioni", "Умножение",      "Praticar vezes",
                                      "Multiplications", "Çarpma çalış",   "Öva gånger"};
// The range depends on the child's level and is therefore not given as a number. That sets this
// practice apart from practice_tables, whose line names a fixed upper limit.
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
// The limit is written as digits: 9 times 9 is 81, the largest product these words allow. In
// Turkish the ending after the digit follows the spoken number, "9'a" for nine but "8'e" for
// eight, so changing the digit can change the ending too.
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
// By its words the limit of 99 applies to the numbers being added and not to their sum: 99 + 99 =
// 198 would still fit. A practice that keeps the sums themselves below 100 would need another
// sentence.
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
// German names the exponents, "hoch 2" and "hoch 3", where the other languages name squares and
// cubes. The meaning is the same: 5 to the power of 2 is 25, and 5 to the power of 3 is 125.
inline constexpr Words practice_powers{
    "Hoch 2, hoch 3",  "Squares and cubes", "Cuadrados y cubos",
    "Quadrati e cubi", "Квадраты и кубы",   "Quadrados e cubos",
    "Carrés et cubes", "Kareler ve küpler", "Kvadrater och kuber"};
// Says that time matters, as practice_addition_about does. In the drill and table descriptions the
// clock is not mentioned, so a practice that gains or loses its clock needs its line checked as
// well.
inline constexpr Words practice_powers_about{"Quadrat- und Kubikzahlen gegen die Uhr",
                                             "Squares and cubes against the clock",
                                             "Cuadrados y cubos contra el reloj",
                                             "Quadrati e cubi contro il tempo",
                                             "Квадраты и кубы на время",
                                             "Quadrados e cubos contra o relógio",
                                             "Carrés et cubes contre la montre",
                                             "Süreye karşı kareler ve küpler",
                                             "Kvadrater och kuber mot klockan"};
// Promises practice with no end set by the game, so the line fits only where neither a clock nor a
// number of mistakes stops the child. For a practice with a clock, practice_credit is the matching
// line.
inline constexpr Words practice_endless{"Übe, so lange du magst!",
                                        "Practise as long as you like!",
                                        "¡Practica todo lo que quieras!",
                                        "Allenati quanto vuoi!",
                                        "Тренируйся сколько хочешь!",
                                        "Pratique o quanto quiser!",
                                        "Entraîne-toi autant que tu veux !",
                                        "İstediğin kadar çalış!",
                                        "Öva så länge du vill!"};
// The 2 is part of the text, so the seconds added for a right answer have to be changed here as
// well as in the practice. Russian "секунды" goes with 2, 3 and 4; from 5 on it would be "секунд".
inline constexpr Words practice_credit{
    "Jede richtige Antwort bringt 2 Sekunden!",   "Every right answer gives you 2 more seconds!",
    "¡Cada respuesta correcta te da 2 segundos!", "Ogni risposta giusta ti dà 2 secondi!",
    "Каждый верный ответ даёт 2 секунды!",        "Cada resposta certa dá 2 segundos!",
    "Chaque bonne réponse donne 2 secondes !",    "Her doğru cevap 2 saniye kazandırır!",
    "Varje rätt svar ger 2 sekunder till!"};

}  // namespace scenes::texts

// Grown-ups' screen and its parental gate.
namespace scenes::texts {

// German and French say "parents" where the other languages say "adults" or "grown-ups". The title
// of the gate, gate_title, says "adults" in the nine languages, since any adult may pass it.
inline constexpr Words grownups{"Für Eltern",       "For grown-ups",    "Para adultos",
                                "Per i grandi",     "Для взрослых",     "Para adultos",
                                "Pour les parents", "Yetişkinler için", "För vuxna"};
inline constexpr Words gate_title{"Nur für Erwachsene",  "Grown-ups only",      "Solo para adultos",
                                  "Solo per adulti",     "Только для взрослых", "Só para adultos",
                                  "Réservé aux adultes", "Sadece yetişkinler",  "Endast för vuxna"};
// The nine strings end in a colon, because what the adult types comes next. A label that put other
// text after this one would break the sentence.
inline constexpr Words gate_prompt{
    "Bitte geben Sie das Ergebnis ein:", "Please type the answer:", "Escriba el resultado:",
    "Inserisca il risultato:",           "Введите ответ:",          "Digite o resultado:",
    "Saisissez le résultat :",           "Sonucu girin:",           "Skriv in svaret:"};
// The second sentence says that a new question has taken the place of the missed one. The gate
// therefore has to change its question before this line is shown, or the adult reads about a new
// sum while looking at the old one.
inline constexpr Words gate_wrong{"Nicht ganz. Hier ist eine neue Aufgabe.",
                                  "Not quite. Here is a new one.",
                                  "No es correcto. Aquí tiene otra.",
                                  "Non proprio. Eccone un'altra.",
                                  "Неверно. Вот новый пример.",
                                  "Não é bem isso. Aqui está outra.",
                                  "Pas tout à fait. En voici une autre.",
                                  "Tam değil. İşte yeni bir işlem.",
                                  "Inte riktigt. Här är ett nytt tal."};
// "CSV" is the name of a file format and stays the same in the nine languages. This is another
// export than save_progress, whose counterpart open_progress speaks of reading progress back in.
inline constexpr Words save_csv{"Als CSV speichern",  "Save as CSV",       "Guardar como CSV",
                                "Salva come CSV",     "Сохранить в CSV",   "Salvar como CSV",
                                "Enregistrer en CSV", "CSV olarak kaydet", "Spara som CSV"};
// Names the number of answers first and the accuracy second. The values in answers_share stand in
// the same order, so turning one of them round means turning the other round too.
inline constexpr Words heading_answers{
    "Antworten und Treffer", "Answers and accuracy", "Respuestas y aciertos",
    "Risposte e precisione", "Ответы и точность",    "Respostas e acertos",
    "Réponses et réussite",  "Cevaplar ve doğruluk", "Svar och träffsäkerhet"};
inline constexpr Words last_7_days{"Letzte 7 Tage",    "Last 7 days",      "Últimos 7 días",
                                   "Ultimi 7 giorni",  "Последние 7 дней", "Últimos 7 dias",
                                   "7 derniers jours", "Son 7 gün",        "Senaste 7 dagarna"};
// The length of the period is part of the text, here and in last_7_days. The sentence in
// pace_changed_answers also speaks of 30 days, so moving this period to another length affects
// that entry as well.
inline constexpr Words last_30_days{"Letzte 30 Tage",    "Last 30 days",      "Últimos 30 días",
                                    "Ultimi 30 giorni",  "Последние 30 дней", "Últimos 30 dias",
                                    "30 derniers jours", "Son 30 gün",        "Senaste 30 dagarna"};
// The label promises a median, the middle value of the sorted times. For answers of 2, 3 and 10
// seconds the median is 3 while the mean is 5, so one very slow answer hardly moves it. A figure
// worked out in another way needs another label.
inline constexpr Words median_time{"Zeit (Median)",   "Time (median)",   "Tiempo (mediana)",
                                   "Tempo (mediana)", "Время (медиана)", "Tempo (mediana)",
                                   "Temps (médiane)", "Süre (medyan)",   "Tid (median)"};
inline constexpr Words heading_wrong{
    "Am häufigsten falsch", "Most often wrong",  "Fallos más frecuentes",
    "Sbagliati più spesso", "Чаще всего ошибки", "Erros mais frequentes",
    "Le plus souvent faux", "En sık yanlış",     "Oftast fel"};
// Belongs to the list under heading_wrong when that list has no entries. It does not say that
// nothing was played: a child may have answered many questions, each of them right. For a child
// with no play at all there is nothing_yet.
inline constexpr Words no_wrong_yet{"Noch keine falschen Antworten.",
                                    "No wrong answers yet.",
                                    "Todavía no hay respuestas falsas.",
                                    "Ancora nessuna risposta sbagliata.",
                                    "Пока нет неверных ответов.",
                                    "Ainda não há respostas erradas.",
                                    "Pas encore de mauvaise réponse.",
                                    "Henüz yanlış cevap yok.",
                                    "Inga fel svar än."};
// With "7 × 8" for {0}, 3 for {1} and 12 for {2}, English begins "7 × 8: 3 of 12 wrong". Turkish
// names the total first and gives "7 × 8: 12 cevapta 3 yanlış". The marks therefore have to be
// filled by their number and not in the order in which they appear.
inline constexpr Words fact_wrong{
    "{0}: {1} von {2} falsch · {3}", "{0}: {1} of {2} wrong · {3}",
    "{0}: {1} de {2} mal · {3}",     "{0}: {1} su {2} sbagliate · {3}",
    "{0}: {1} из {2} неверно · {3}", "{0}: {1} de {2} erradas · {3}",
    "{0} : {1} sur {2} faux · {3}",  "{0}: {2} cevapta {1} yanlış · {3}",
    "{0}: {1} av {2} fel · {3}"};
// The percent sign is part of the text, because its place differs. For 40 and 85 German gives "40
// · 85 %", English "40 · 85%" and Turkish "40 · %85". The caller passes the bare number; a sign of
// its own would appear twice.
inline constexpr Words answers_share{"{0} · {1} %", "{0} · {1}%",  "{0} · {1} %",
                                     "{0} · {1}%",  "{0} · {1} %", "{0} · {1}%",
                                     "{0} · {1} %", "{0} · %{1}",  "{0} · {1} %"};
// The unit belongs to the language: Turkish shortens it to "sn", and Russian uses the Cyrillic
// letter "с", which only looks like a Latin c. The number for {0} comes as finished text, with its
// decimal mark already chosen.
inline constexpr Words seconds{"{0} s", "{0} s", "{0} s",  "{0} s", "{0} с",
                               "{0} s", "{0} s", "{0} sn", "{0} s"};
// English alone uses a point; the other eight languages use a comma. Number formatting in C++
// writes a point by default, so 4.2 has to have its point replaced to read "4,2" in German. Passed
// on to seconds, that gives "4,2 s".
inline constexpr Words decimal_separator{",", ".", ",", ",", ",", ",", ",", ",", ","};
// Counts minutes for single days. The family overview has its own heading, family_minutes, for a
// whole week: ten minutes on each of seven days are 10 here and 70 there.
inline constexpr Words heading_minutes{"Minuten pro Tag",  "Minutes per day", "Minutos por día",
                                       "Minuti al giorno", "Минут в день",    "Minutos por dia",
                                       "Minutes par jour", "Günlük dakika",   "Minuter per dag"};
// The number stands after a colon, so no noun has to agree with it. "Серия дней: 1" and "Серия
// дней: 5" are both correct Russian, while "1 день" and "5 дней" would need two forms.
inline constexpr Words daily_streak{
    "Tägliche Serie: {0}",    "Daily streak: {0}", "Racha diaria: {0}",
    "Serie giornaliera: {0}", "Серия дней: {0}",   "Sequência diária: {0}",
    "Jours d'affilée : {0}",  "Günlük seri: {0}",  "Dagar i rad: {0}"};
inline constexpr Words heading_levels{
    "Level und Sterne",   "Levels and stars",       "Niveles y estrellas",
    "Livelli e stelle",   "Уровни и звёзды",        "Níveis e estrelas",
    "Niveaux et étoiles", "Seviyeler ve yıldızlar", "Nivåer och stjärnor"};
// The three tiers are read side by side, so their words have to stay of one kind. Russian uses
// adverbs for the three, "Легко", "Средне" and "Сложно"; replacing one of them with an adjective
// would break the row.
inline constexpr Words tier_easy{"Leicht", "Easy",   "Fácil", "Facile", "Легко",
                                 "Fácil",  "Facile", "Kolay", "Lätt"};
inline constexpr Words tier_middle{"Mittel", "Medium", "Medio", "Medio", "Средне",
                                   "Médio",  "Moyen",  "Orta",  "Medel"};
inline constexpr Words tier_hard{"Schwer",  "Hard",      "Difícil", "Difficile", "Сложно",
                                 "Difícil", "Difficile", "Zor",     "Svår"};
// For 12 and 27 English gives "12 open · 27 ★". The star is a character in the string and not a
// picture, so the font of the label needs a glyph for it. Russian shortens the word to "откр.",
// which avoids an ending that would have to agree with the number.
inline constexpr Words levels_stars{
    "{0} offen · {1} ★",   "{0} open · {1} ★",  "{0} abiertos · {1} ★",
    "{0} aperti · {1} ★",  "{0} откр. · {1} ★", "{0} abertos · {1} ★",
    "{0} ouverts · {1} ★", "{0} açık · {1} ★",  "{0} öppna · {1} ★"};
// The mark comes last in the nine languages, so a long value runs on at the end and does not tear
// the sentence apart. If the saving fails there is nothing to name, and save_failed is shown
// without a mark.
inline constexpr Words saved_to{"Gespeichert: {0}", "Saved: {0}",      "Guardado: {0}",
                                "Salvato: {0}",     "Сохранено: {0}",  "Salvo: {0}",
                                "Enregistré : {0}", "Kaydedildi: {0}", "Sparat: {0}"};
// Speaks of "the file" and gives no cause. The notices that begin with store_ speak of the child's
// progress and name a cause, so they cannot stand in for this one.
inline constexpr Words save_failed{"Die Datei konnte nicht gespeichert werden.",
                                   "Could not save the file.",
                                   "No se pudo guardar el archivo.",
                                   "Impossibile salvare il file.",
                                   "Не удалось сохранить файл.",
                                   "Não foi possível salvar o arquivo.",
                                   "Impossible d'enregistrer le fichier.",
                                   "Dosya kaydedilemedi.",
                                   "Filen kunde inte sparas."};
// The short title for the empty state; nothing_yet_text explains below it what will appear later.
// The two belong together, since the title alone does not say what has to happen first.
inline constexpr Words nothing_yet{"Noch nichts zu sehen",
                                   "Nothing to show yet",
                                   "Aún no hay nada",
                                   "Ancora niente da vedere",
                                   "Пока пусто",
                                   "Ainda não há nada",
                                   "Rien à afficher pour l'instant",
                                   "Henüz gösterilecek bir şey yok",
                                   "Inget att visa än"};
// Neighbouring literals without a comma are joined into one string, so the comma marks the end of
// a language and not the end of a line. A comma after "welche " would turn the second half of the
// German into the English text and push the later languages one place on. The space at the end of
// each first half is needed too, or two words would run together.
inline constexpr Words nothing_yet_text{
    "Sobald Ihr Kind spielt, sehen Sie hier, was es übt, wie oft es richtig liegt, welche "
    "Aufgaben ihm schwerfallen und wie lange es jeden Tag spielt.",
    "Once your child plays, you will see here what they practise, how often they are right, "
    "which sums they find hard and how long they play each day.",
    "Cuando su hijo juegue, verá aquí qué practica, cuántas veces acierta, qué cuentas le "
    "cuestan y cuánto juega cada día.",
    "Quando suo figlio gioca, qui vedrà cosa esercita, quante volte risponde bene, quali "
    "calcoli trova difficili e quanto gioca ogni giorno.",
    "Когда ваш ребёнок начнёт играть, здесь появится, что он тренирует, как часто отвечает "
    "верно, какие примеры ему трудны и сколько он играет каждый день.",
    "Quando seu filho jogar, você verá aqui o que ele pratica, quantas vezes acerta, quais "
    "contas acha difíceis e quanto tempo joga por dia.",
    "Dès que votre enfant joue, vous verrez ici ce qu'il travaille, combien de fois il a "
    "juste, quels calculs lui posent problème et combien de temps il joue chaque jour.",
    "Çocuğunuz oynadıkça burada neyi çalıştığını, ne sıklıkla doğru bildiğini, hangi "
    "işlemleri zor bulduğunu ve her gün ne kadar oynadığını göreceksiniz.",
    "När ditt barn spelar ser du här vad det övar på, hur ofta det svarar rätt, vilka tal det "
    "tycker är svåra och hur länge det spelar varje dag."};
// Holds only for a child who has joined no class, because a class receives the name and the
// answers. For a joined child class_stays_joined takes its place, and showing this line then would
// be untrue.
inline constexpr Words stays_on_device{
    "Alles bleibt auf diesem Gerät.",     "Everything stays on this device.",
    "Todo se queda en este dispositivo.", "Tutto resta su questo dispositivo.",
    "Всё остаётся на этом устройстве.",   "Tudo fica neste dispositivo.",
    "Tout reste sur cet appareil.",       "Her şey bu cihazda kalır.",
    "Allt stannar på den här enheten."};
// Weekdays, Monday first.
inline constexpr Words weekdays[7] = {
    {"Mo", "Mon", "lun", "lun", "пн", "seg", "lun", "Pzt", "mån"},
    {"Di", "Tue", "mar", "mar", "вт", "ter", "mar", "Sal", "tis"},
    {"Mi", "Wed", "mié", "mer", "ср", "qua", "mer", "Çar", "ons"},
    {"Do", "Thu", "jue", "gio", "чт", "qui", "jeu", "Per", "tor"},
    {"Fr", "Fri", "vie", "ven", "пт", "sex", "ven", "Cum", "fre"},
    {"Sa", "Sat", "sáb", "sab", "сб", "sáb", "sam", "Cmt", "lör"},
    {"So", "Sun", "dom", "dom", "вс", "dom", "dim", "Paz", "sön"},
};

// Settings, the pause menu, the language panel and the first-run hints.
inline constexpr Words level_badge{"Level", "Level",  "Nivel",  "Livello", "Уровень",
                                   "Nível", "Niveau", "Seviye", "Nivå"};
// Speaks of loudness as a whole, while music_volume says only "Music". Seen side by side the short
// word is enough for the second control, but on its own music_volume would not say that it sets a
// volume.
inline constexpr Words volume{"Lautstärke", "Volume", "Volumen", "Volume", "Громкость",
                              "Volume",     "Volume", "Ses",     "Volym"};
inline constexpr Words paused{"Pause",   "Paused",   "Pausa", "Pausa", "Пауза",
                              "Pausado", "En pause", "Mola",  "Paus"};
inline constexpr Words keep_playing{"Weiterspielen", "Keep playing",  "Seguir jugando",
                                    "Continua",      "Играть дальше", "Continuar",
                                    "Continuer",     "Devam et",      "Spela vidare"};
// Promises that time stands still during the pause. The clock of the run therefore has to stop for
// as long as the text is on screen, or a child who trusts it loses time.
inline constexpr Words pause_hint{
    "Die Zeit wartet auf dich.", "The clock waits for you.", "El reloj te espera.",
    "Il tempo ti aspetta.",      "Время ждёт тебя.",         "O relógio espera por você.",
    "Le temps t'attend.",        "Saat seni bekliyor.",      "Klockan väntar på dig."};
inline constexpr Words music_volume{"Musik",  "Music",   "Música", "Musica", "Музыка",
                                    "Música", "Musique", "Müzik",  "Musik"};
inline constexpr Words your_age{"Dein Alter", "Your age", "Tu edad", "La tua età", "Твой возраст",
                                "Sua idade",  "Ton âge",  "Yaşın",   "Din ålder"};
// The instruction describes the control: something that is slid along to the age. Replacing the
// slider with a number field or with buttons would make the nine sentences wrong.
inline constexpr Words move_the_slider{
    "Schieb den Regler auf dein Alter!",   "Slide the bar to your age!",
    "¡Mueve la barra hasta tu edad!",      "Sposta la barra sulla tua età!",
    "Передвинь ползунок на свой возраст!", "Deslize a barra até a sua idade!",
    "Glisse la barre jusqu'à ton âge !",   "Çubuğu yaşına kaydır!",
    "Dra reglaget till din ålder!"};
// Ends in a colon and has no mark, so the place where the page can be found has to be shown after
// it. Without that the message stops in the middle and gives the reader no way on.
inline constexpr Words page_not_opened{"Die Seite ging nicht auf. Du findest sie hier:",
                                       "The page did not open. You can find it here:",
                                       "La página no se abrió. La encuentras aquí:",
                                       "La pagina non si è aperta. La trovi qui:",
                                       "Страница не открылась. Она лежит здесь:",
                                       "A página não abriu. Você a encontra aqui:",
                                       "La page ne s'est pas ouverte. Elle se trouve ici :",
                                       "Sayfa açılmadı. Onu burada bulabilirsin:",
                                       "Sidan öppnades inte. Du hittar den här:"};

// --- Progress store notices (a banner over every screen, the "already running" window) ---
inline constexpr Words store_read_only{
    "Dein Fortschritt kann nicht gespeichert werden: Die Spielstand-Datei ist schreibgeschützt.",
    "Your progress cannot be saved: the progress file is read-only.",
    "Tu progreso no se puede guardar: el archivo de progreso es de solo lectura.",
    "I tuoi progressi non possono essere salvati: il file dei progressi è di sola lettura.",
    "Твой прогресс нельзя сохранить: файл прогресса доступен только для чтения.",
    "O teu progresso não pode ser guardado: o ficheiro de progresso é só de leitura.",
    "Ta progression ne peut pas être enregistrée : le fichier de progression est en lecture "
    "seule.",
    "İlerlemen kaydedilemiyor: ilerleme dosyası salt okunur.",
    "Dina framsteg kan inte sparas: framstegsfilen är skrivskyddad."};
// Says "right now", as store_locked does, because a full disk or a busy file can change while the
// game is running. The texts store_read_only and store_no_file leave these words out. Keep the
// difference when rewording one of the four.
inline constexpr Words store_disk_full{
    "Dein Fortschritt kann gerade nicht gespeichert werden: Der Speicher ist voll.",
    "Your progress cannot be saved right now: the disk is full.",
    "Ahora mismo no se puede guardar tu progreso: el disco está lleno.",
    "Al momento i tuoi progressi non possono essere salvati: il disco è pieno.",
    "Сейчас прогресс нельзя сохранить: диск заполнен.",
    "Neste momento o teu progresso não pode ser guardado: o disco está cheio.",
    "Ta progression ne peut pas être enregistrée pour l'instant : le disque est plein.",
    "İlerlemen şu anda kaydedilemiyor: disk dolu.",
    "Dina framsteg kan inte sparas just nu: disken är full."};
// The four notices share one box in add_store_banner, 1500 by 128 canvas units with text of size
// 34. A longer translation has to fit into it. Where a sentence runs over two literals, the first
// one ends in a space, so that "die " and "Spielstand-Datei" stay apart.
inline constexpr Words store_locked{
    "Dein Fortschritt kann gerade nicht gespeichert werden: Ein anderes Programm benutzt die "
    "Spielstand-Datei.",
    "Your progress cannot be saved right now: another program is using the progress file.",
    "Ahora mismo no se puede guardar tu progreso: otro programa está usando el archivo de "
    "progreso.",
    "Al momento i tuoi progressi non possono essere salvati: un altro programma sta usando il "
    "file dei progressi.",
    "Сейчас прогресс нельзя сохранить: файл прогресса занят другой программой.",
    "Neste momento o teu progresso não pode ser guardado: outro programa está a usar o ficheiro "
    "de progresso.",
    "Ta progression ne peut pas être enregistrée pour l'instant : un autre programme utilise le "
    "fichier de progression.",
    "İlerlemen şu anda kaydedilemiyor: ilerleme dosyasını başka bir program kullanıyor.",
    "Dina framsteg kan inte sparas just nu: ett annat program använder framstegsfilen."};
// Tells of a file that could not be created at all. In store_read_only the file exists and refuses
// to be written, so the person at the screen has something else to look for.
inline constexpr Words store_no_file{
    "Dein Fortschritt kann nicht gespeichert werden: Es konnte keine Spielstand-Datei angelegt "
    "werden.",
    "Your progress cannot be saved: no progress file could be made.",
    "Tu progreso no se puede guardar: no se pudo crear el archivo de progreso.",
    "I tuoi progressi non possono essere salvati: non è stato possibile creare il file dei "
    "progressi.",
    "Твой прогресс нельзя сохранить: не удалось создать файл прогресса.",
    "O teu progresso não pode ser guardado: não foi possível criar o ficheiro de progresso.",
    "Ta progression ne peut pas être enregistrée : impossible de créer le fichier de "
    "progression.",
    "İlerlemen kaydedilemiyor: ilerleme dosyası oluşturulamadı.",
    "Dina framsteg kan inte sparas: ingen framstegsfil kunde skapas."};
// The title of the second copy's screen, set at size 84 in a box 1300 units wide. It has to stay
// short; a further explanation belongs in the hint below, which is set at size 44.
inline constexpr Words already_running{
    "Starsums läuft schon.",     "Starsums is already running.", "Starsums ya está abierto.",
    "Starsums è già aperto.",    "Starsums уже запущен.",        "O Starsums já está aberto.",
    "Starsums est déjà ouvert.", "Starsums zaten açık.",         "Starsums körs redan."};
// The screen made by build_already_running has a picture and two labels but no button, so this
// line tells the reader that nothing has to be pressed. It also commits the program to closing the
// window on its own.
inline constexpr Words closes_by_itself{"Dieses Fenster schließt sich von selbst.",
                                        "This window closes by itself.",
                                        "Esta ventana se cierra sola.",
                                        "Questa finestra si chiude da sola.",
                                        "Это окно закроется само.",
                                        "Esta janela fecha-se sozinha.",
                                        "Cette fenêtre se ferme toute seule.",
                                        "Bu pencere kendiliğinden kapanır.",
                                        "Det här fönstret stängs av sig självt."};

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

// The web page's picture for a screen held upright (the game is laid out for landscape).
inline constexpr Words web_turn_phone{
    "Dreh dein Handy zur Seite!", "Turn your phone sideways!", "¡Gira tu móvil de lado!",
    "Gira il telefono di lato!",  "Поверни телефон набок!",    "Vira o telemóvel de lado!",
    "Tourne ton téléphone !",     "Telefonunu yan çevir!",     "Vänd telefonen på sidan!"};
// The counterpart of web_turn_phone for a reader who has a window to resize and not a phone to
// turn. Both ask for a picture that is wider, so which one helps depends on the device and not
// only on the shape of the page.
inline constexpr Words web_wider_window{
    "Mach das Fenster breiter!", "Make the window wider!", "¡Haz la ventana más ancha!",
    "Allarga la finestra!",      "Сделай окно шире!",      "Alarga a janela!",
    "Élargis la fenêtre !",      "Pencereyi genişlet!",    "Gör fönstret bredare!"};

// Several children on one device: the picker, its card for a new child, the main menu's
// player line.
inline constexpr Words who_is_playing{"Wer spielt?", "Who is playing?", "¿Quién juega?",
                                      "Chi gioca?",  "Кто играет?",     "Quem vai jogar?",
                                      "Qui joue ?",  "Kim oynuyor?",    "Vem spelar?"};
// Texts read by the child speak of a "player", while the grown-ups' entries, such as add_as_new
// and show_another_first, speak of a "child". Both mean the same person, and the word shows which
// side a text belongs to.
inline constexpr Words new_player{"Neu dabei!",      "New player",  "Nuevo jugador",
                                  "Nuovo giocatore", "Новый игрок", "Novo jogador",
                                  "Nouveau joueur",  "Yeni oyuncu", "Ny spelare"};
inline constexpr Words your_picture{"Dein Bild",       "Your picture",  "Tu imagen",
                                    "La tua immagine", "Твоя картинка", "A tua imagem",
                                    "Ton image",       "Resmin",        "Din bild"};
// The name opens the sentence in the nine languages and takes no ending, so it can be put in just
// as it was typed. This is about one child who is open in two windows; already_running is about a
// second copy of the game as a whole.
inline constexpr Words playing_elsewhere{"{0} spielt schon in einem anderen Fenster.",
                                         "{0} is already playing in another window.",
                                         "{0} ya está jugando en otra ventana.",
                                         "{0} sta già giocando in un'altra finestra.",
                                         "{0} уже играет в другом окне.",
                                         "{0} já está a jogar noutra janela.",
                                         "{0} joue déjà dans une autre fenêtre.",
                                         "{0} zaten başka bir pencerede oynuyor.",
                                         "{0} spelar redan i ett annat fönster."};
// For a name that another child on the device has already. An empty name is a different case with
// its own message, type_a_name, so the two checks should not share one text.
inline constexpr Words name_taken{
    "Diesen Namen gibt es schon.", "That name is taken already.", "Ese nombre ya existe.",
    "Questo nome c'è già.",        "Такое имя уже есть.",         "Esse nome já existe.",
    "Ce prénom existe déjà.",      "Bu isim zaten var.",          "Det namnet finns redan."};
// "First" tells the child that the name is needed before going on. The message fits an empty field
// only: a child who has typed a name that is taken would not learn from it what is wrong.
inline constexpr Words type_a_name{
    "Schreib zuerst deinen Namen.", "Type your name first.",    "Escribe primero tu nombre.",
    "Scrivi prima il tuo nome.",    "Сначала напиши своё имя.", "Escreve primeiro o teu nome.",
    "Écris d'abord ton prénom.",    "Önce adını yaz.",          "Skriv ditt namn först."};
// A general message for a step that failed, with no cause given. Where the cause is known, an
// entry such as name_taken or playing_elsewhere helps the child more. The entry try_again_cheer
// encourages and does not say that anything failed, so it is no substitute.
inline constexpr Words try_again{"Das hat nicht geklappt. Versuch es noch einmal.",
                                 "That did not work. Please try again.",
                                 "No ha funcionado. Inténtalo otra vez.",
                                 "Non ha funzionato. Riprova.",
                                 "Не получилось. Попробуй ещё раз.",
                                 "Não funcionou. Tenta outra vez.",
                                 "Ça n'a pas marché. Réessaie.",
                                 "Olmadı. Bir daha dene.",
                                 "Det gick inte. Försök igen."};
inline constexpr Words switch_player{"Spieler wechseln",  "Switch player",   "Cambiar jugador",
                                     "Cambia giocatore",  "Сменить игрока",  "Trocar jogador",
                                     "Changer de joueur", "Oyuncu değiştir", "Byt spelare"};

// The grown-ups' family panel: one child at a time with a switcher, and the overview.
inline constexpr Words family{"Familie", "Family",  "Familia", "Famiglia", "Семья",
                              "Família", "Famille", "Aile",    "Familj"};
// The period stands in brackets inside the heading because the other headings of the overview name
// none. If the sum covers another period, these nine strings have to change with it.
inline constexpr Words family_minutes{"Minuten (Woche)",    "Minutes (week)",  "Minutos (semana)",
                                      "Minuti (settimana)", "Минуты (неделя)", "Minutos (semana)",
                                      "Minutes (semaine)",  "Dakika (hafta)",  "Minuter (vecka)"};
// Italian "Giuste", Portuguese "Certas" and French "Justes" are feminine plurals, since they refer
// to answers. Used for sums, the Italian would have to be "Giusti", because "calcoli" is
// masculine.
inline constexpr Words family_right{"Richtig", "Right",  "Aciertos", "Giuste", "Верно",
                                    "Certas",  "Justes", "Doğru",    "Rätt"};
inline constexpr Words family_streak{"Serie", "Streak", "Racha", "Serie", "Серия",
                                     "Série", "Série",  "Seri",  "Svit"};
inline constexpr Words family_stars{"Sterne",   "Stars",   "Estrellas", "Stelle",  "Звёзды",
                                    "Estrelas", "Étoiles", "Yıldız",    "Stjärnor"};
inline constexpr Words show_child{"Anzeigen", "Show",     "Mostrar", "Mostra", "Показать",
                                  "Mostrar",  "Afficher", "Göster",  "Visa"};
inline constexpr Words rename_child{"Umbenennen", "Rename",           "Renombrar",
                                    "Rinomina",   "Переименовать",    "Renomear",
                                    "Renommer",   "Yeniden adlandır", "Byt namn"};
// There is no entry for moving a child down; the order is reached by moving others up. If a press
// moves a child one place, A, B, C becomes B, A, C after moving B, and then B, C, A after moving
// C. German says "to the front", which fits a row as well as a list.
inline constexpr Words move_up{"Nach vorn", "Move up", "Subir",  "Sposta su", "Выше",
                               "Subir",     "Monter",  "Yukarı", "Flytta upp"};
inline constexpr Words remove_child{"Entfernen", "Remove",  "Quitar", "Rimuovi", "Удалить",
                                    "Remover",   "Retirer", "Kaldır", "Ta bort"};
// The counterpart of open_progress. English adds "to a file" here and "from a file" there, while
// the other languages leave the file out, so in those only the verb tells the two directions
// apart.
inline constexpr Words save_progress{
    "Fortschritt speichern",      "Save progress to a file", "Guardar progreso",
    "Salva i progressi",          "Сохранить прогресс",      "Guardar progresso",
    "Enregistrer la progression", "İlerlemeyi kaydet",       "Spara framsteg"};
// The first of two questions; remove_sure asks again and explains what happens to the progress.
// Spanish needs the "a" before a person, and Turkish starts with the name, so the sentence cannot
// be put together from remove_child and a name.
inline constexpr Words remove_ask{"{0} entfernen?", "Remove {0}?",         "¿Quitar a {0}?",
                                  "Rimuovere {0}?", "Удалить {0}?",        "Remover {0}?",
                                  "Retirer {0} ?",  "{0} kaldırılsın mı?", "Ta bort {0}?"};
// English "{0}'s" and Swedish "{0}s" attach an ending directly to the mark, so the name must come
// without a space after it. Turkish uses "için", "for", because a real ending would change with
// the sounds of the name. The text promises that the progress is put aside and not deleted, and
// the removal has to keep to that.
inline constexpr Words remove_sure{
    "Wirklich? Der Fortschritt von {0} wird beiseitegelegt, nicht gelöscht.",
    "Really? {0}'s progress is put aside, not deleted.",
    "¿Seguro? El progreso de {0} se guarda aparte, no se borra.",
    "Davvero? I progressi di {0} vengono messi da parte, non cancellati.",
    "Точно? Прогресс {0} будет отложен, а не удалён.",
    "A sério? O progresso de {0} fica guardado à parte, não é apagado.",
    "Vraiment ? La progression de {0} est mise de côté, pas effacée.",
    "Emin misin? {0} için ilerleme silinmez, kenara konur.",
    "Säkert? {0}s framsteg läggs undan, raderas inte."};
// Explains why the child on display cannot be chosen for the step just tried, and what to do
// first. It uses the verb of show_child in most languages, as in "Mostrar" and "Muestra", so a new
// word on that button belongs here too.
inline constexpr Words show_another_first{
    "Zeig zuerst ein anderes Kind an.", "Show another child first.",
    "Muestra primero a otro niño.",     "Mostra prima un altro bambino.",
    "Сначала покажи другого ребёнка.",  "Mostra primeiro outra criança.",
    "Affiche d'abord un autre enfant.", "Önce başka bir çocuğu göster.",
    "Visa ett annat barn först."};
inline constexpr Words open_progress{
    "Fortschritt öffnen", "Open progress from a file", "Abrir progreso",         "Apri i progressi",
    "Открыть прогресс",   "Abrir progresso",           "Ouvrir une progression", "İlerleme aç",
    "Öppna framsteg"};
// One of two ways to take in an opened progress file: this one adds a child and leaves the others
// as they are. The other, replace_child, names the child whose progress gives way.
inline constexpr Words add_as_new{"Als neues Kind",      "As a new child",     "Como niño nuevo",
                                  "Come nuovo bambino",  "Как нового ребёнка", "Como nova criança",
                                  "Comme nouvel enfant", "Yeni çocuk olarak",  "Som nytt barn"};
inline constexpr Words replace_child{"{0} ersetzen",    "Replace {0}",    "Reemplazar a {0}",
                                     "Sostituisci {0}", "Заменить {0}",   "Substituir {0}",
                                     "Remplacer {0}",   "{0} yerine koy", "Ersätt {0}"};
// Names the child and the file as the two sides of the exchange, so that they are not confused.
// Unlike remove_sure it does not say that the old progress is kept, and a reader must not be led
// to believe so from the likeness of the two questions.
inline constexpr Words replace_sure{"Den Fortschritt von {0} durch die Datei ersetzen?",
                                    "Replace {0}'s progress with the file?",
                                    "¿Reemplazar el progreso de {0} por el archivo?",
                                    "Sostituire i progressi di {0} con il file?",
                                    "Заменить прогресс {0} файлом?",
                                    "Substituir o progresso de {0} pelo ficheiro?",
                                    "Remplacer la progression de {0} par le fichier ?",
                                    "{0} için ilerleme dosyayla değiştirilsin mi?",
                                    "Ersätta {0}s framsteg med filen?"};
// Tells where the game looked, the data folder, so that the reader knows where a file has to be
// put. A search in another place would need another sentence.
inline constexpr Words no_progress_files{"Keine Fortschritt-Datei im Datenordner.",
                                         "No progress file in the data folder.",
                                         "No hay archivo de progreso en la carpeta de datos.",
                                         "Nessun file di progressi nella cartella dei dati.",
                                         "В папке данных нет файла прогресса.",
                                         "Não há ficheiro de progresso na pasta de dados.",
                                         "Aucun fichier de progression dans le dossier.",
                                         "Veri klasöründe ilerleme dosyası yok.",
                                         "Ingen framstegsfil i datamappen."};
// For a file that was found but does not hold progress of this game. With no file at all
// no_progress_files applies, and the difference matters to the reader: there a file is missing,
// here the wrong one was chosen.
inline constexpr Words bad_progress_file{"Diese Datei ist kein Starsums-Fortschritt.",
                                         "This file is not a Starsums progress.",
                                         "Este archivo no es un progreso de Starsums.",
                                         "Questo file non è un progresso di Starsums.",
                                         "Этот файл — не прогресс Starsums.",
                                         "Este ficheiro não é um progresso do Starsums.",
                                         "Ce fichier n'est pas une progression de Starsums.",
                                         "Bu dosya bir Starsums ilerlemesi değil.",
                                         "Den här filen är inte framsteg från Starsums."};
// Spanish "Sí" and Italian "Sì" differ only in the direction of the accent, so neither may be
// copied over the other. German and Swedish are both "Ja".
inline constexpr Words yes{"Ja", "Yes", "Sí", "Sì", "Да", "Sim", "Oui", "Evet", "Ja"};
inline constexpr Words no{"Nein", "No", "No", "No", "Нет", "Não", "Non", "Hayır", "Nej"};

// The parental gate's wait after several wrong products.
inline constexpr Words gate_wait{
    "Zu viele Versuche. Bitte kurz warten.",     "Too many tries. Please wait a moment.",
    "Demasiados intentos. Espere un momento.",   "Troppi tentativi. Attenda un momento.",
    "Слишком много попыток. Подождите немного.", "Tentativas demais. Aguarde um momento.",
    "Trop d'essais. Patientez un instant.",      "Çok fazla deneme. Lütfen biraz bekleyin.",
    "För många försök. Vänta en stund."};
// Tricky facts: the practice that schedules itself, the fact maps and the fact sets.
inline constexpr Words tricky_facts{
    "Knifflige Aufgaben",       "My tricky facts",     "Mis cuentas difíciles",
    "I miei calcoli difficili", "Мои трудные примеры", "Minhas contas difíceis",
    "Mes calculs difficiles",   "Zor işlemlerim",      "Mina kluriga tal"};
// Speaks of what is still being learned and of practice from day to day. The other practice
// descriptions name a range of numbers or a clock; this one cannot name a range, because it
// depends on the child.
inline constexpr Words tricky_facts_about{"Übt, was du noch lernst, Tag für Tag",
                                          "Practises what you are still learning, day by day",
                                          "Practica lo que aún aprendes, día a día",
                                          "Allena ciò che stai ancora imparando, giorno per giorno",
                                          "Тренирует то, что ты ещё учишь, день за днём",
                                          "Treina o que ainda estás a aprender, dia a dia",
                                          "Entraîne ce que tu apprends encore, jour après jour",
                                          "Hâlâ öğrendiklerini gün gün çalıştırır",
                                          "Övar det du fortfarande lär dig, dag för dag"};
// Tells the child why a question turns up again: it returns until it is known. A practice that
// dropped a missed fact for good would break this promise.
inline constexpr Words tricky_rule{
    "Knifflige Aufgaben kommen wieder, bis sie sitzen!",
    "Tricky facts come back until they stick!",
    "¡Las difíciles vuelven hasta que las sepas!",
    "I calcoli difficili tornano finché non li sai!",
    "Трудные примеры вернутся, пока ты их не запомнишь!",
    "As difíceis voltam até as saberes!",
    "Les calculs difficiles reviennent jusqu'à ce que tu les saches !",
    "Zor işlemler öğrenene kadar geri gelir!",
    "Kluriga tal kommer tillbaka tills de sitter!"};
inline constexpr Words try_again_cheer{"Nochmal!",        "Try again!",   "¡Otra vez!",
                                       "Riprova!",        "Ещё раз!",     "Tenta outra vez!",
                                       "Essaie encore !", "Tekrar dene!", "Försök igen!"};
// Praise for the child that names no result, so it also suits a practice in which nothing is won
// or lost. After a level that has been passed, run_won is the fitting entry.
inline constexpr Words well_done{"Super gemacht!", "Well done!",   "¡Muy bien!",
                                 "Bravissimo!",    "Молодец!",     "Muito bem!",
                                 "Bravo !",        "Aferin sana!", "Bra jobbat!"};
// The nine strings end in a colon, so a list of facts has to follow. On a day with nothing to list
// the colon would point to nothing; facts_growing is a complete message and fits that case.
inline constexpr Words fluent_today{"Das kannst du jetzt blitzschnell:",
                                    "Fluent today:",
                                    "Hoy ya te salen rapidísimo:",
                                    "Oggi li sai in un lampo:",
                                    "Теперь ты решаешь их мгновенно:",
                                    "Hoje já sabes num instante:",
                                    "Aujourd'hui tu les sais en un éclair :",
                                    "Bugün şimşek gibi bildiklerin:",
                                    "Det här kan du blixtsnabbt nu:"};
// Encourages without claiming that any fact is fluent yet. It therefore stays true after a short
// or difficult practice, where fluent_today would promise too much.
inline constexpr Words facts_growing{"Deine Aufgaben wachsen. Jeder Tag hilft!",
                                     "Your facts are growing. Every day helps!",
                                     "Tus cuentas están creciendo. ¡Cada día ayuda!",
                                     "I tuoi calcoli crescono. Ogni giorno aiuta!",
                                     "Твои примеры растут. Каждый день помогает!",
                                     "As tuas contas estão a crescer. Cada dia ajuda!",
                                     "Tes calculs grandissent. Chaque jour aide !",
                                     "İşlemlerin büyüyor. Her gün işe yarar!",
                                     "Dina tal växer. Varje dag hjälper!"};
inline constexpr Words see_you_tomorrow{"Bis morgen!", "See you tomorrow!", "¡Hasta mañana!",
                                        "A domani!",   "До завтра!",        "Até amanhã!",
                                        "À demain !",  "Yarın görüşürüz!",  "Vi ses i morgon!"};
// German and English name the direction, "Zum Üben" and "To practice", while Italian, Portuguese
// and French just name the practice. That is enough on a button, but the Italian word is then the
// same as in the entry practice.
inline constexpr Words back_to_practice{"Zum Üben",     "To practice",   "A practicar",
                                        "Allenamento",  "К упражнениям", "Praticar",
                                        "Entraînement", "Alıştırmalar",  "Till övningar"};

// Speaks in the child's own voice, "my facts". The neutral fact_map names the same kind of map
// without an owner, so it also fits a reader who is looking at somebody else's facts.
inline constexpr Words my_fact_map{"Meine Aufgaben", "My facts",    "Mis cuentas",
                                   "I miei calcoli", "Мои примеры", "As minhas contas",
                                   "Mes calculs",    "İşlemlerim",  "Mina tal"};
inline constexpr Words fact_map{"Aufgaben-Karte",    "Fact map",       "Mapa de cuentas",
                                "Mappa dei calcoli", "Карта примеров", "Mapa de contas",
                                "Carte des calculs", "İşlem haritası", "Talkarta"};
// The entries for a chosen set of facts work together. A code is labelled by set_code and accepted
// with use_code; after that, bad_code refuses it or code_taken confirms it. With no set chosen,
// no_set names the state and picks_by_age says what the game does in its place.
inline constexpr Words practice_set{
    "Übungsauswahl",     "Practice set",         "Selección de práctica",
    "Set di esercizi",   "Набор для тренировки", "Conjunto de treino",
    "Choix d'exercices", "Alıştırma seti",       "Övningsurval"};
// The first of four states in rising order: not yet, learning, known and fluent. "Not yet" leaves
// open that it will come, where a word like "unknown" would sound like a verdict to a child.
inline constexpr Words state_unknown{"Noch nicht", "Not yet",     "Todavía no",
                                     "Non ancora", "Ещё нет",     "Ainda não",
                                     "Pas encore", "Henüz değil", "Inte än"};
inline constexpr Words state_learning{"Am Lernen",  "Learning", "Aprendiendo", "In corso", "Учу",
                                      "A aprender", "En cours", "Öğreniyorum", "Lär mig"};
// Spanish and Portuguese "Sabida" are feminine because they refer to "cuenta" and "conta"; Italian
// "Saputo" is masculine because it refers to "calcolo". If the word for a fact changes in one of
// these languages, this ending has to follow it.
inline constexpr Words state_known{"Gewusst", "Known", "Sabida",    "Saputo", "Знаю",
                                   "Sabida",  "Connu", "Biliyorum", "Kan"};
// In most languages this is the word that fluent_today uses as well, for example "blitzschnell",
// "rapidísimo" and "мгновенно". Changing it in one place only would hide from the child that both
// speak of the same state.
inline constexpr Words state_fluent{"Blitzschnell", "Fluent",      "Rapidísimo",
                                    "Velocissimo",  "Мгновенно",   "Num instante",
                                    "Éclair",       "Şimşek gibi", "Blixtsnabbt"};
// A double is a number added to itself, such as 6 + 6 = 12. Turkish uses the word for twins, a
// picture for two equal numbers and not a literal translation.
inline constexpr Words fact_doubles{"Verdoppeln", "Doubles", "Dobles",  "Doppi",  "Удвоение",
                                    "Dobros",     "Doubles", "İkizler", "Dubblor"};
// Pairs of numbers that make ten together, such as 3 + 7 or 4 + 6. German calls them "friends of
// ten", the usual school word, so the string needs no digit there.
inline constexpr Words fact_make_ten{"Zehnerfreunde", "Make 10",  "Hacer 10", "Fare 10", "До 10",
                                     "Fazer 10",      "Faire 10", "10 yap",   "Gör 10"};
inline constexpr Words set_code{"Code",   "Code", "Código", "Codice", "Код",
                                "Código", "Code", "Kod",    "Kod"};
inline constexpr Words use_code{"Code nehmen", "Use code", "Usar código", "Usa codice", "Взять код",
                                "Usar código", "Utiliser", "Kodu kullan", "Använd kod"};
inline constexpr Words no_set{"Keine Auswahl", "No set",     "Sin selección",
                              "Nessun set",    "Без набора", "Sem conjunto",
                              "Aucun choix",   "Set yok",    "Inget urval"};
// Asks the reader to check the characters one by one, because a single wrong one is enough to
// spoil a code. It does not say which one is wrong, so it must not be read as pointing to a
// certain place.
inline constexpr Words bad_code{"Dieser Code stimmt nicht. Prüfe jedes Zeichen.",
                                "That code is not right. Check each letter.",
                                "Ese código no es correcto. Revisa cada letra.",
                                "Questo codice non è giusto. Controlla ogni lettera.",
                                "Этот код неверный. Проверь каждый знак.",
                                "Esse código não está certo. Verifica cada letra.",
                                "Ce code n'est pas bon. Vérifie chaque lettre.",
                                "Bu kod doğru değil. Her harfi kontrol et.",
                                "Den koden stämmer inte. Kontrollera varje tecken."};
inline constexpr Words code_taken{"Übernommen.", "Taken over.", "Aplicado.",
                                  "Applicato.",  "Принято.",    "Aplicado.",
                                  "Repris.",     "Uygulandı.",  "Övertaget."};
// Describes what happens when no set has been chosen: the age decides. A change to what the game
// goes by in that case has to be repeated in these nine sentences.
inline constexpr Words picks_by_age{
    "Das Spiel wählt nach dem Alter.", "The game picks the facts by age.",
    "El juego elige según la edad.",   "Il gioco sceglie in base all'età.",
    "Игра выбирает по возрасту.",      "O jogo escolhe pela idade.",
    "Le jeu choisit selon l'âge.",     "Oyun yaşa göre seçer.",
    "Spelet väljer efter ålder."};

// Reading aloud.
inline constexpr Words read_questions_aloud{"Fragen vorlesen",
                                            "Read questions aloud",
                                            "Leer las preguntas en voz alta",
                                            "Leggi le domande ad alta voce",
                                            "Читать вопросы вслух",
                                            "Ler as perguntas em voz alta",
                                            "Lire les questions à voix haute",
                                            "Soruları sesli oku",
                                            "Läs upp frågorna"};
// Promises that the time starts only after the reading. If reading a question takes three seconds,
// these seconds are not taken from the time to answer; a clock started when the question appears
// would break the promise and put listeners at a disadvantage.
inline constexpr Words read_aloud_explained{
    "Jede neue Frage wird vorgelesen, die Zeit läuft erst danach.",
    "Each new question is read out; the time starts once it is read.",
    "Cada pregunta nueva se lee en voz alta; el tiempo empieza después.",
    "Ogni nuova domanda viene letta; il tempo parte dopo.",
    "Каждый новый вопрос читается вслух, время идёт после этого.",
    "Cada nova pergunta é lida em voz alta; o tempo começa depois.",
    "Chaque nouvelle question est lue ; le temps démarre ensuite.",
    "Her yeni soru sesli okunur; süre ondan sonra başlar.",
    "Varje ny fråga läses upp; tiden startar efteråt."};

// The grown-ups' class panel (joining a class on a class server, and leaving it).
inline constexpr Words class_button{"Klasse", "Class",  "Clase", "Classe", "Класс",
                                    "Turma",  "Classe", "Sınıf", "Klass"};
// From here the entries follow the way into a class. The address and the class_code are entered,
// class_joins names who is joining, and class_joining is shown while the connection is made.
// Afterwards class_in names the class, class_waiting counts what has not been sent yet, and
// class_leave ends it.
inline constexpr Words class_address{"Adresse des Klassen-Servers",
                                     "Class server address",
                                     "Dirección del servidor de la clase",
                                     "Indirizzo del server della classe",
                                     "Адрес сервера класса",
                                     "Endereço do servidor da turma",
                                     "Adresse du serveur de la classe",
                                     "Sınıf sunucusunun adresi",
                                     "Klassserverns adress"};
// The code for entering a class, which has nothing to do with set_code, the code of a practice
// set. This one says "join" so that an adult who has both kinds at hand does not type the wrong
// one.
inline constexpr Words class_code{"Beitrittscode",     "Join code",     "Código de acceso",
                                  "Codice di accesso", "Код для входа", "Código de entrada",
                                  "Code d'accès",      "Katılım kodu",  "Anslutningskod"};
// The name stands after a colon and so needs no case, ending or preposition in any of the
// languages. Putting it inside the sentence would bring back the grammar that remove_sure has to
// work around.
inline constexpr Words class_joins{"Tritt bei: {0}", "Joins: {0}",     "Se une: {0}",
                                   "Si unisce: {0}", "Вступает: {0}",  "Entra: {0}",
                                   "Rejoint : {0}",  "Katılıyor: {0}", "Går med: {0}"};
inline constexpr Words class_join{"Beitreten", "Join",      "Unirse", "Unisciti", "Вступить",
                                  "Entrar",    "Rejoindre", "Katıl",  "Gå med"};
// Ends in one ellipsis character with a space before it, not in three full stops. The font needs
// that glyph, and a search for three full stops will not find this text.
inline constexpr Words class_joining{"Verbinde …",    "Joining …",     "Conectando …",
                                     "Connessione …", "Подключение …", "A ligar …",
                                     "Connexion …",   "Bağlanıyor …",  "Ansluter …"};
inline constexpr Words class_in{"In der Klasse: {0}",   "In the class: {0}", "En la clase: {0}",
                                "Nella classe: {0}",    "В классе: {0}",     "Na turma: {0}",
                                "Dans la classe : {0}", "Sınıfta: {0}",      "I klassen: {0}"};
// The number counts answers, not questions still open or rounds: with 12 waiting, English reads
// "Still to send: 12 answers". The noun follows the number here, so the text cannot be shortened
// to the part before the mark.
inline constexpr Words class_waiting{
    "Noch zu senden: {0} Antworten",   "Still to send: {0} answers", "Por enviar: {0} respuestas",
    "Da inviare: {0} risposte",        "Ещё отправить: {0} ответов", "Por enviar: {0} respostas",
    "Encore à envoyer : {0} réponses", "Gönderilecek: {0} cevap",    "Kvar att skicka: {0} svar"};
inline constexpr Words class_leave{"Klasse verlassen",  "Leave the class", "Salir de la clase",
                                   "Lascia la classe",  "Покинуть класс",  "Sair da turma",
                                   "Quitter la classe", "Sınıftan ayrıl",  "Lämna klassen"};
// Makes two promises: nothing but the name and the answers is sent, and only answers given from
// now on. Sending earlier answers after joining, or one more piece of data, would make the text
// untrue.
inline constexpr Words class_sends{
    "Gesendet werden nur der Name und die Antworten ab jetzt.",
    "Only the name and the answers from now on are sent.",
    "Solo se envían el nombre y las respuestas a partir de ahora.",
    "Si inviano solo il nome e le risposte da ora in poi.",
    "Отправляются только имя и ответы с этого момента.",
    "Só são enviados o nome e as respostas a partir de agora.",
    "Seuls le nom et les réponses à partir de maintenant sont envoyés.",
    "Yalnızca ad ve bundan sonraki cevaplar gönderilir.",
    "Bara namnet och svaren från och med nu skickas."};

}  // namespace scenes::texts

// The grown-ups' pace and help panel.
namespace scenes::texts {
// The panel's settings are built alike: a title, an explanation whose name ends in _line, and the
// choices. Time has six choices and hearts have three; the help after a mistake and the calm
// motion have one text each for the choice.
inline constexpr Words pace_and_help{"Tempo und Hilfe", "Pace and help",   "Ritmo y ayuda",
                                     "Ritmo e aiuto",   "Темп и помощь",   "Ritmo e ajuda",
                                     "Rythme et aide",  "Tempo ve yardım", "Tempo och hjälp"};
inline constexpr Words pace_time{"Zeit für ein Level", "Time for a level", "Tiempo por nivel",
                                 "Tempo per livello",  "Время на уровень", "Tempo por nível",
                                 "Temps par niveau",   "Seviye süresi",    "Tid per nivå"};
// Limits the setting to levels and drills. The daily challenge is not among them, and
// pace_daily_note says so outright, so the two texts have to agree when the setting is given a
// wider reach.
inline constexpr Words pace_time_line{
    "Wie lange die Uhr in Levels und Übungen läuft.",
    "How long the clock runs in levels and drills.",
    "Cuánto dura el reloj en niveles y ejercicios.",
    "Quanto dura l'orologio nei livelli e negli esercizi.",
    "Сколько идут часы в уровнях и упражнениях.",
    "Quanto tempo o relógio corre nos níveis e exercícios.",
    "Combien de temps l'horloge tourne dans les niveaux et exercices.",
    "Seviyelerde ve alıştırmalarda saatin ne kadar işlediği.",
    "Hur länge klockan går i nivåer och övningar."};
// The same wording returns in pace_hearts_3, pace_daily_note and pace_changed_answers. A parent
// recognises the normal setting by it, so a new translation has to be carried through these
// entries together.
inline constexpr Words pace_as_designed{"Wie vorgesehen", "As designed",       "Como está pensado",
                                        "Come previsto",  "Как задумано",      "Como previsto",
                                        "Comme prévu",    "Tasarlandığı gibi", "Som tänkt"};
// The nine strings are equal but still written out, because each language has its own place in the
// entry. The sign is the multiplication sign and not the letter x. Applied to a level of 60
// seconds, the factor gives 120 seconds.
inline constexpr Words pace_times_2{"× 2", "× 2", "× 2", "× 2", "× 2", "× 2", "× 2", "× 2", "× 2"};
inline constexpr Words pace_times_3{"× 3", "× 3", "× 3", "× 3", "× 3", "× 3", "× 3", "× 3", "× 3"};
inline constexpr Words pace_times_5{"× 5", "× 5", "× 5", "× 5", "× 5", "× 5", "× 5", "× 5", "× 5"};
inline constexpr Words pace_times_10{"× 10", "× 10", "× 10", "× 10", "× 10",
                                     "× 10", "× 10", "× 10", "× 10"};
inline constexpr Words pace_no_limit{
    "Ohne Zeitlimit",        "No time limit",   "Sin límite de tiempo",
    "Senza limite di tempo", "Без ограничения", "Sem limite de tempo",
    "Sans limite de temps",  "Süre sınırı yok", "Ingen tidsgräns"};
inline constexpr Words pace_hearts{"Herzen",   "Hearts", "Corazones", "Cuori",  "Сердечки",
                                   "Corações", "Cœurs",  "Kalpler",   "Hjärtan"};
// Read together with three_mistakes: with three hearts the third mistake already ends the round.
// The number of hearts is therefore the number of the mistake at which the round is over, not the
// number that can be made without harm.
inline constexpr Words pace_hearts_line{
    "Wie viele Fehler ein Level verzeiht.",  "How many mistakes a level forgives.",
    "Cuántos errores perdona un nivel.",     "Quanti errori perdona un livello.",
    "Сколько ошибок прощает уровень.",       "Quantos erros um nível perdoa.",
    "Combien d'erreurs un niveau pardonne.", "Bir seviyenin kaç hatayı affettiği.",
    "Hur många fel en nivå förlåter."};
// Names the normal setting in brackets, so that a parent finds the way back to it after a change.
// The other two choices carry no such note; a new normal value would mean moving the words as well
// as the number.
inline constexpr Words pace_hearts_3{
    "3 (wie vorgesehen)", "3 (as designed)",       "3 (como está pensado)",
    "3 (come previsto)",  "3 (как задумано)",      "3 (como previsto)",
    "3 (comme prévu)",    "3 (tasarlandığı gibi)", "3 (som tänkt)"};
// The digit alone is enough because pace_hearts stands above it as the title. Shown without that
// title, the text would not say what the five refers to.
inline constexpr Words pace_hearts_5{"5", "5", "5", "5", "5", "5", "5", "5", "5"};
// Speaks only of mistakes, so it does not promise that a round cannot be lost in some other way,
// such as by the clock. The hint for the child that goes with it is pace_mistakes_go_on.
inline constexpr Words pace_no_losing{
    "Kein Verlieren durch Fehler", "No losing by mistakes",      "Sin perder por errores",
    "Non si perde per errori",     "Без проигрыша из-за ошибок", "Sem perder por erros",
    "On ne perd pas par erreur",   "Hatayla kaybetme yok",       "Ingen förlust av misstag"};
inline constexpr Words pace_help{"Nach einem Fehler", "After a mistake",   "Tras un error",
                                 "Dopo un errore",    "После ошибки",      "Depois de um erro",
                                 "Après une erreur",  "Bir hatadan sonra", "Efter ett fel"};
// Quotes the text of pace_show_me word for word, so a change there has to be made here as well.
// The quotation marks follow each language: German opens low, French puts spaces inside, and
// English and Turkish use straight marks, which need a backslash within the literal.
inline constexpr Words pace_help_line{
    "„Zeig es mir“ markiert nach dem zweiten Fehlversuch die richtige Antwort.",
    "\"Show me\" marks the right answer after the second wrong try.",
    "«Muéstramelo» marca la respuesta correcta tras el segundo intento fallido.",
    "«Mostramelo» segna la risposta giusta dopo il secondo tentativo sbagliato.",
    "«Покажи мне» отмечает верный ответ после второй неудачной попытки.",
    "«Mostra-me» marca a resposta certa depois da segunda tentativa errada.",
    "« Montre-moi » marque la bonne réponse après le deuxième essai raté.",
    "\"Bana göster\" ikinci yanlış denemeden sonra doğru cevabı işaretler.",
    "”Visa mig” markerar rätt svar efter andra felförsöket."};
inline constexpr Words pace_show_me{"Zeig es mir", "Show me",     "Muéstramelo",
                                    "Mostramelo",  "Покажи мне",  "Mostra-me",
                                    "Montre-moi",  "Bana göster", "Visa mig"};
// Counting the share keeps the bonus comparable: 30 of 60 seconds left and 60 of 120 seconds left
// are both one half. Without a limit there is no share to take, so the usual clock goes on out of
// sight and supplies it. Adults need this explained because the bonus would otherwise seem to come
// from nowhere.
inline constexpr Words pace_bonus_rule{
    "Mehr Zeit: Der Zeitbonus zählt den Anteil der übrigen Zeit. Ohne Limit läuft die übliche "
    "Uhr unsichtbar für den Bonus weiter.",
    "More time: the time bonus counts the share of time left. No limit: the usual clock runs "
    "on unseen for the bonus.",
    "Más tiempo: la bonificación cuenta la parte de tiempo que queda. Sin límite: el reloj "
    "habitual sigue oculto para la bonificación.",
    "Più tempo: il bonus conta la parte di tempo rimasta. Senza limite: l'orologio solito "
    "continua nascosto per il bonus.",
    "Больше времени: бонус считает долю оставшегося времени. Без ограничения: обычные часы "
    "идут незаметно для бонуса.",
    "Mais tempo: o bónus conta a parte do tempo que resta. Sem limite: o relógio habitual "
    "continua escondido para o bónus.",
    "Plus de temps : le bonus compte la part de temps restante. Sans limite : l'horloge "
    "habituelle tourne en secret pour le bonus.",
    "Daha fazla süre: zaman bonusu kalan sürenin payını sayar. Sınırsız: olağan saat bonus "
    "için görünmeden işler.",
    "Mer tid: tidsbonusen räknar andelen tid som är kvar. Ingen gräns: den vanliga klockan går "
    "osynligt vidare för bonusen."};
// The run's rule hint when a grown-up has given five hearts or none.
inline constexpr Words pace_five_mistakes{"Fünf Fehler, und die Runde ist vorbei.",
                                          "Five mistakes and the round is over.",
                                          "Cinco errores y la ronda termina.",
                                          "Cinque errori e il round finisce.",
                                          "Пять ошибок — и раунд окончен.",
                                          "Cinco erros e a rodada acaba.",
                                          "Cinq erreurs et la manche est finie.",
                                          "Beş hata ve tur biter.",
                                          "Fem fel och rundan är slut."};
// Says only that mistakes do not end the round, not that the round has no end. It therefore stays
// true when a clock is still running, just as pace_no_losing does on the panel.
inline constexpr Words pace_mistakes_go_on{"Fehler beenden die Runde nicht.",
                                           "Mistakes do not end the round.",
                                           "Los errores no terminan la ronda.",
                                           "Gli errori non finiscono il round.",
                                           "Ошибки не заканчивают раунд.",
                                           "Os erros não acabam a rodada.",
                                           "Les erreurs ne finissent pas la manche.",
                                           "Hatalar turu bitirmez.",
                                           "Fel avslutar inte rundan."};
// Marks the exception to the settings on this panel. Without it a parent who has chosen more time
// would expect it in the daily challenge too and take the shorter clock there for an error.
inline constexpr Words pace_daily_note{"Die tägliche Herausforderung läuft immer wie vorgesehen.",
                                       "The daily challenge always plays as designed.",
                                       "El desafío diario siempre se juega como está pensado.",
                                       "La sfida del giorno si gioca sempre come previsto.",
                                       "Ежедневное испытание всегда идёт как задумано.",
                                       "O desafio diário joga-se sempre como previsto.",
                                       "Le défi du jour se joue toujours comme prévu.",
                                       "Günlük görev her zaman tasarlandığı gibi oynanır.",
                                       "Dagens utmaning spelas alltid som tänkt."};

// The grown-ups' fact set in the daily challenge.
inline constexpr Words daily_from_set{
    "Auch in der täglichen Aufgabe", "In the daily challenge too", "También en el desafío diario",
    "Anche nella sfida quotidiana",  "И в ежедневном задании",     "Também no desafio diário",
    "Aussi dans le défi du jour",    "Günlük görevde de",          "Även i dagens utmaning"};

// The grown-ups' privacy line once the child shown is in a class.
inline constexpr Words class_stays_joined{
    "Name und Antworten gehen an den Klassenserver, alles andere bleibt auf diesem Gerät.",
    "The name and the answers go to the class server; everything else stays on this device.",
    "El nombre y las respuestas van al servidor de la clase; todo lo demás se queda en este "
    "dispositivo.",
    "Il nome e le risposte vanno al server della classe; tutto il resto resta su questo "
    "dispositivo.",
    "Имя и ответы уходят на сервер класса, всё остальное остаётся на этом устройстве.",
    "O nome e as respostas vão para o servidor da turma; tudo o resto fica neste dispositivo.",
    "Le nom et les réponses vont au serveur de la classe ; tout le reste reste sur cet appareil.",
    "Ad ve cevaplar sınıf sunucusuna gider; geri kalan her şey bu cihazda kalır.",
    "Namnet och svaren går till klassens server; allt annat stannar på den här enheten."};
}  // namespace scenes::texts

// Calm motion on the pace panel, and the answers played at a changed pace.
namespace scenes::texts {
inline constexpr Words calm_motion{
    "Ruhige Bewegung",   "Calm motion",        "Movimiento tranquilo",
    "Movimento calmo",   "Спокойное движение", "Movimento calmo",
    "Mouvements calmes", "Sakin hareket",      "Lugna rörelser"};
// Lists the kinds of motion that are replaced and says what takes their place: a short fade, not
// nothing. The child still sees that something has happened. A new kind of animation has to follow
// the setting too, or this sentence would no longer cover what is on screen.
inline constexpr Words calm_motion_line{
    "Wackeln, Hüpfen, Pulsieren und fliegende Sterne werden zu kurzem Ein- und Ausblenden.",
    "Shakes, bounces, pulses and flying stars become short fades.",
    "Sacudidas, saltos, pulsos y estrellas que vuelan se vuelven fundidos cortos.",
    "Scosse, rimbalzi, pulsazioni e stelle che volano diventano brevi dissolvenze.",
    "Тряска, прыжки, пульсация и летящие звёзды становятся короткими затуханиями.",
    "Tremores, saltos, pulsações e estrelas a voar tornam-se fundidos curtos.",
    "Secousses, rebonds, pulsations et étoiles qui volent deviennent de courts fondus.",
    "Sallanma, zıplama, nabız ve uçan yıldızlar kısa geçişlere dönüşür.",
    "Skakningar, studsar, pulser och flygande stjärnor blir korta toningar."};
// Only the switched-on state has a text in this header, so a switch that also needs a word for
// "off" would need a new entry. Russian uses the usual abbreviation with its full stop.
inline constexpr Words calm_on{"An",     "On",     "Activado", "Attivo", "Вкл.",
                               "Ligado", "Activé", "Açık",     "På"};
// {0} answers of {1} at a changed pace; {2} answers and accuracy, {3} median, as designed.
inline constexpr Words pace_changed_answers{
    "{0} von {1} Antworten in 30 Tagen mit geändertem Tempo · wie vorgesehen: {2} · {3}",
    "{0} of {1} answers in 30 days at a changed pace · as designed: {2} · {3}",
    "{0} de {1} respuestas en 30 días con ritmo cambiado · como está pensado: {2} · {3}",
    "{0} di {1} risposte in 30 giorni con ritmo cambiato · come previsto: {2} · {3}",
    "{0} из {1} ответов за 30 дней в изменённом темпе · как задумано: {2} · {3}",
    "{0} de {1} respostas em 30 dias com ritmo mudado · como previsto: {2} · {3}",
    "{0} réponses sur {1} en 30 jours à un rythme changé · comme prévu : {2} · {3}",
    "30 günde {1} cevabın {0} tanesi değişmiş tempoda · tasarlandığı gibi: {2} · {3}",
    "{0} av {1} svar på 30 dagar i ändrat tempo · som tänkt: {2} · {3}"};
}  // namespace scenes::texts
