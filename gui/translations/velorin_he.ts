<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>OptionSettings</name>
    <message>
        <source>Cannot save the options in &quot;%1&quot;.</source>
        <translation>לא ניתן לשמור את ההגדרות ב־&quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>תיקייה</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>כונן</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
</context>
<context>
    <name>velorin::FailureWords</name>
    <message>
        <source>a regular file</source>
        <translation>קובץ רגיל</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>תיקייה</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>קישור סמלי</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>צינור בעל שם (⁦FIFO⁩)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>שקע תקשורת</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>התקן תווים</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>התקן בלוקים</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>משהו שאינו קובץ רגיל</translation>
    </message>
    <message>
        <source>Cannot keep a backup of &quot;%1&quot; as &quot;%2&quot;: %3. Nothing was changed; move that away, or convert without a backup.</source>
        <translation>לא ניתן לשמור גיבוי של &quot;%1&quot; בשם &quot;%2&quot;: %3. דבר לא שונה; הזיזו את מה שנמצא שם, או המירו בלי גיבוי.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>לא ניתן לפתוח את הקובץ &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>לא ניתן לקרוא את הקובץ &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>לא ניתן ליצור את הקובץ &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>לא ניתן לכתוב את הקובץ &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot restore &quot;%1&quot;. %2</source>
        <translation>לא ניתן לשחזר את &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot; of &quot;%2&quot;. %3</source>
        <translation>לא ניתן לפתוח את התיקייה &quot;%1&quot; שבה נמצא &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>Cannot list folder &quot;%1&quot;. %2</source>
        <translation>לא ניתן לקרוא את תוכן התיקייה &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot use file &quot;%1&quot;. %2</source>
        <translation>לא ניתן להשתמש בקובץ &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>אין הרשאה</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>הפעולה אינה מותרת</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>אין קובץ או תיקייה כאלה</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>הדיסק מלא</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>המכסה שלך בדיסק מלאה</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>מערכת הקבצים לקריאה בלבד</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>זו תיקייה</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>חלק מהנתיב אינו תיקייה</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>כבר קיים קובץ בשם הזה</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>שגיאה בקריאה מהדיסק או בכתיבה אליו</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>הקובץ גדול מדי</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>שם הקובץ ארוך מדי</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>יותר מדי קישורים סמליים זה בתוך זה</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>יותר מדי קבצים פתוחים</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>אין די זיכרון</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>ההתקן תפוס</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>בקשה לא תקינה</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. The text is not valid UTF-8 (invalid byte sequence at byte %2)</source>
        <translation>לא ניתן לקרוא את הקובץ &quot;%1&quot;: הטקסט שלו אינו ⁦UTF-8⁩ תקין (בתים שגויים בבית %2).</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. The text is not valid UTF-16: its length is an odd number of bytes</source>
        <translation>לא ניתן לקרוא את הקובץ &quot;%1&quot;: הטקסט שלו אינו ⁦UTF-16⁩ תקין, כי מספר הבתים בו אי־זוגי.</translation>
    </message>
    <message>
        <source>Cannot convert &quot;%1&quot;: it holds a NUL character (U+0000) at character %2 with more text after it, so it is not a text subtitle or its encoding was not recognised; nothing was written.</source>
        <translation>לא ניתן להמיר את &quot;%1&quot;: בתו %2 שלו יש תו ריק (⁦NUL⁩, ⁦U+0000⁩) ואחריו עוד טקסט, כך שזה אינו קובץ כתוביות טקסט או שהקידוד שלו לא זוהה. לא נכתב דבר.</translation>
    </message>
    <message>
        <source>Cannot convert &quot;%1&quot;: no subtitle cue found in it (no timing line such as &quot;%2&quot;); nothing was written.</source>
        <translation>לא ניתן להמיר את &quot;%1&quot;: לא נמצאה בו אף כתובית (אין שורת תזמון כמו &quot;%2&quot;). לא נכתב דבר.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already converted; converting it again would garble it</source>
        <translation>הקובץ &quot;%1&quot; כבר הומר; המרה נוספת תשבש אותו.</translation>
    </message>
    <message>
        <source>Cannot convert Windows-1256 text. %1</source>
        <translation>לא ניתן להמיר טקסט ⁦Windows-1256⁩: %1.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: its encoding was not recognised. Read as Arabic, Persian or Hebrew text it makes no sense, so nothing was written. Open it in a text editor, save it as UTF-8 and convert it again.</source>
        <translation>לא ניתן לקרוא את הקובץ &quot;%1&quot;: הקידוד שלו לא זוהה. כשקוראים אותו כטקסט בערבית, בפרסית או בעברית אין בו היגיון, ולכן לא נכתב דבר. פתחו אותו בעורך טקסט, שמרו אותו בקידוד ⁦UTF-8⁩ והמירו אותו שוב.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no file name</source>
        <translation>בנתיב &quot;%1&quot; אין שם קובץ.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a regular file; it was not read</source>
        <translation>&quot;%1&quot; הוא %2, לא קובץ רגיל; הוא לא נקרא.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link; links found in a folder are not followed</source>
        <translation>&quot;%1&quot; הוא קישור סמלי; קישורים שנמצאים בתיקייה אינם נפתחים.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link that another user owns; it is not followed. Name the file it points to instead</source>
        <translation>&quot;%1&quot; הוא קישור סמלי של משתמש אחר, ולכן אינו נפתח. בחרו במקומו את הקובץ שאליו הוא מפנה.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: it is a symbolic link, which is not followed here; nothing was written</source>
        <translation>לא ניתן לכתוב אל &quot;%1&quot;: זה קישור סמלי, וכאן קישורים אינם נפתחים. לא נכתב דבר.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: it is a symbolic link that another user owns, and it is not followed; nothing was written. Name the file it points to instead.</source>
        <translation>לא ניתן לכתוב אל &quot;%1&quot;: זה קישור סמלי של משתמש אחר, ולכן אינו נפתח. לא נכתב דבר. בחרו במקומו את הקובץ שאליו הוא מפנה.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: it is a symbolic link to a file that does not exist; nothing was written. Name the target itself.</source>
        <translation>לא ניתן לכתוב אל &quot;%1&quot;: זה קישור סמלי לקובץ שאינו קיים. לא נכתב דבר. בחרו את קובץ היעד עצמו.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a converted subtitle; nothing was written</source>
        <translation>&quot;%1&quot; אינו קובץ כתוביות מומר; לא נכתב דבר.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stands for an open file descriptor, not a file; it was not read. Name the subtitle file itself.</source>
        <translation>&quot;%1&quot; מייצג מתאר קובץ פתוח, לא קובץ; הוא לא נקרא. בחרו את קובץ הכתוביות עצמו.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: it stands for an open file descriptor, not a file; nothing was written. Choose a regular file as the target.</source>
        <translation>לא ניתן לכתוב אל &quot;%1&quot;: הוא מייצג מתאר קובץ פתוח, לא קובץ. לא נכתב דבר. בחרו קובץ רגיל כיעד.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: it is %2, not a regular file; nothing was written. Choose a regular file as the target.</source>
        <translation>לא ניתן לכתוב אל &quot;%1&quot;: הוא %2, לא קובץ רגיל. לא נכתב דבר. בחרו קובץ רגיל כיעד.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not converted: its default target &quot;%2&quot; is another file that already exists, and it was left alone. Choose the target explicitly to replace it.</source>
        <translation>&quot;%1&quot; לא הומר: יעד ברירת המחדל שלו, &quot;%2&quot;, הוא קובץ אחר שכבר קיים, והוא נשאר כמו שהוא. כדי להחליף אותו, בחרו את היעד בעצמכם.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: the file is read-only; nothing was written. Make it writable, or choose another target.</source>
        <translation>לא ניתן לכתוב אל &quot;%1&quot;: הקובץ לקריאה בלבד. לא נכתב דבר. אפשרו כתיבה אליו, או בחרו יעד אחר.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: it is on a read-only file system; nothing was written. Make it writable, or choose another target.</source>
        <translation>לא ניתן לכתוב אל &quot;%1&quot;: הוא נמצא במערכת קבצים לקריאה בלבד. לא נכתב דבר. אפשרו כתיבה אליו, או בחרו יעד אחר.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It kept growing while it was read; convert it when it is complete</source>
        <translation>לא ניתן לקרוא את הקובץ &quot;%1&quot;: הוא המשיך לגדול בזמן הקריאה. המירו אותו כשיהיה שלם.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It was replaced while it was being opened; try again</source>
        <translation>לא ניתן לקרוא את הקובץ &quot;%1&quot;: קובץ אחר תפס את מקומו בזמן הפתיחה. נסו שוב.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. It changed while it was being converted (it was edited, replaced or removed meanwhile); nothing was written. Convert it again.</source>
        <translation>לא ניתן לכתוב את הקובץ &quot;%1&quot;: הוא השתנה בזמן ההמרה (נערך, הוחלף או נמחק בינתיים). לא נכתב דבר. המירו אותו שוב.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. Another file of that name appeared while it was being converted; nothing was written.</source>
        <translation>לא ניתן ליצור את הקובץ &quot;%1&quot;: בזמן ההמרה הופיע קובץ אחר באותו שם. לא נכתב דבר.</translation>
    </message>
    <message>
        <source>it exists and is %1, not a file</source>
        <translation>יש שם כבר %1, לא קובץ</translation>
    </message>
    <message>
        <source>the file changed meanwhile</source>
        <translation>הקובץ השתנה בינתיים</translation>
    </message>
    <message>
        <source>the file shrank meanwhile</source>
        <translation>הקובץ קטן בינתיים</translation>
    </message>
    <message>
        <source>its name keeps changing</source>
        <translation>שמו משתנה שוב ושוב</translation>
    </message>
    <message>
        <source>No backup of &quot;%1&quot; to restore: &quot;%2&quot; does not exist</source>
        <translation>אין גיבוי של &quot;%1&quot; לשחזור: &quot;%2&quot; אינו קיים.</translation>
    </message>
    <message>
        <source>Cannot restore &quot;%1&quot;: &quot;%2&quot; is %3, not a backup file</source>
        <translation>לא ניתן לשחזר את &quot;%1&quot;: &quot;%2&quot; הוא %3, לא קובץ גיבוי.</translation>
    </message>
    <message>
        <source>Cannot restore &quot;%1&quot;: it is %2, not a regular file; nothing was changed</source>
        <translation>לא ניתן לשחזר את &quot;%1&quot;: הוא %2, לא קובץ רגיל. דבר לא שונה.</translation>
    </message>
    <message>
        <source>Cannot restore &quot;%1&quot;: the file is read-only; nothing was changed. Make it writable first.</source>
        <translation>לא ניתן לשחזר את &quot;%1&quot;: הקובץ לקריאה בלבד. דבר לא שונה. אפשרו קודם כתיבה אליו.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link to a folder; links found in a folder are not followed</source>
        <translation>&quot;%1&quot; הוא קישור סמלי לתיקייה; קישורים שנמצאים בתיקייה אינם נפתחים.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on another file system (a mount point); it was not entered</source>
        <translation>&quot;%1&quot; נמצא במערכת קבצים אחרת (נקודת עיגון); לא נכנסנו אליו.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not entered: %2</source>
        <translation>לא נכנסנו אל &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot convert &quot;%1&quot;</source>
        <translation>לא ניתן להמיר את &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already right for players</source>
        <translation>הקובץ &quot;%1&quot; כבר מתאים לנגנים</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already right for players that show no direction marks</source>
        <translation>הקובץ &quot;%1&quot; כבר מתאים לנגנים שאינם מציגים סימני כיוון</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already is plain text</source>
        <translation>הקובץ &quot;%1&quot; כבר טקסט פשוט</translation>
    </message>
    <message>
        <source>Cannot convert &quot;%1&quot;: line %2 should be %3, and is not; nothing was written.</source>
        <translation>לא ניתן להמיר את &quot;%1&quot;: שורה %2 צריכה להיות %3, והיא אינה כזו. לא נכתב דבר.</translation>
    </message>
    <message>
        <source>Cannot turn &quot;%1&quot; back: %2 of its lines could not be turned back; nothing was written.</source>
        <translation>לא ניתן להחזיר את &quot;%1&quot; לטקסט רגיל: לא ניתן היה להחזיר %2 משורותיו. לא נכתב דבר.</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: it belongs to another user, and the new file would belong to you; nothing was written. Ask its owner to convert it, or choose another target.</source>
        <translation>לא ניתן להחליף את &quot;%1&quot;: הוא שייך למשתמש אחר, והקובץ החדש היה שייך לכם. לא נכתב דבר. בקשו מהבעלים שלו להמיר אותו, או בחרו יעד אחר.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no Persian, Arabic or Hebrew letters; it was left alone</source>
        <translation>בקובץ &quot;%1&quot; אין אותיות בפרסית, בערבית או בעברית; הוא נשאר כמו שהוא.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in another language (%2) than those asked for; it was left alone</source>
        <translation>הקובץ &quot;%1&quot; כתוב בשפה אחרת (%2), לא באלה שנבחרו; הוא נשאר כמו שהוא.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not converted: the name of its result, &quot;%2&quot;, is taken by a file this program did not write; that file was left alone. Move that file away, then convert again.</source>
        <translation>הקובץ &quot;%1&quot; לא הומר: השם של התוצאה שלו, &quot;%2&quot;, תפוס על ידי קובץ שהתוכנה הזאת לא כתבה; הקובץ הזה נשאר כמו שהוא. העבירו את הקובץ הזה למקום אחר, ואז המירו שוב.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is named as a result written beside its source (a screen&apos;s label before the language), so it is not converted itself; it was left alone.</source>
        <translation>השם של הקובץ &quot;%1&quot; הוא שם של תוצאה שנכתבת לצד המקור שלה (שם של מסך לפני השפה), ולכן הוא עצמו לא מומר; הוא נשאר כמו שהוא.</translation>
    </message>
</context>
<context>
    <name>velorin::OptionsDialog</name>
    <message>
        <source>UTF-16 LE</source>
        <translation>⁦UTF-16 LE⁩</translation>
    </message>
    <message>
        <source>UTF-8 with BOM</source>
        <translation>⁦UTF-8⁩ עם סימן</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>⁦UTF-8⁩</translation>
    </message>
    <message>
        <source>Windows-1256</source>
        <translation>⁦Windows-1256⁩</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>For most TVs (UTF-16)</source>
        <translation>לרוב הטלוויזיות (⁦UTF-16⁩)</translation>
    </message>
    <message>
        <source>For players and computers (UTF-8 with mark)</source>
        <translation>לנגנים ולמחשבים (⁦UTF-8⁩ עם סימן)</translation>
    </message>
    <message>
        <source>For devices that show a stray sign at the start (UTF-8 without mark)</source>
        <translation>למכשירים שמציגים סימן מיותר בתחילת הכתוביות (⁦UTF-8⁩ בלי סימן)</translation>
    </message>
    <message>
        <source>Reverse only writes for old devices without Unicode (Windows-1256)</source>
        <translation>&quot;היפוך בלבד&quot; נכתב למכשירים ישנים בלי יוניקוד (⁦Windows-1256⁩)</translation>
    </message>
    <message>
        <source>Otherwise reverse only writes the output encoding above.</source>
        <translation>אחרת &quot;היפוך בלבד&quot; נכתב בקידוד הפלט שלמעלה.</translation>
    </message>
    <message>
        <source>As the file shows (Persian or Arabic)</source>
        <translation>לפי הקובץ (פרסית או ערבית)</translation>
    </message>
    <message>
        <source>Persian (ی ک)</source>
        <translation>פרסית (ی ک)</translation>
    </message>
    <message>
        <source>Arabic, as typed (ي ك ة)</source>
        <translation>ערבית, כפי שנכתבה (ي ك ة)</translation>
    </message>
    <message>
        <source>Arabic-Indic (٤٥٦)</source>
        <translation>ערביות־הודיות (٤٥٦)</translation>
    </message>
    <message>
        <source>Persian (۴۵۶)</source>
        <translation>פרסיות (۴۵۶)</translation>
    </message>
    <message>
        <source>As typed (456)</source>
        <translation>כפי שנכתבו (⁦456⁩)</translation>
    </message>
    <message>
        <source>Two letters (ل ا)</source>
        <translation>שתי אותיות (ل ا)</translation>
    </message>
    <message>
        <source>One ligature (ﻻ)</source>
        <translation>תו אחד (ﻻ)</translation>
    </message>
    <message>
        <source>Output encoding:</source>
        <translation>קידוד הפלט:</translation>
    </message>
    <message>
        <source>Letters:</source>
        <translation>אותיות:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>ספרות:</translation>
    </message>
    <message>
        <source>Lam-alef:</source>
        <translation>לאם־אליף:</translation>
    </message>
    <message>
        <source>Convert All Path: include subfolders</source>
        <translation>המרת כל התיקייה: כולל תיקיות משנה</translation>
    </message>
    <message>
        <source>Also converts the subtitles in every folder below, at any depth. Linked folders and other drives mounted below are left alone.</source>
        <translation>ממיר גם את הכתוביות בכל התיקיות שמתחת, בכל עומק. תיקיות מקושרות וכוננים אחרים שמחוברים מתחת נשארים כמו שהם.</translation>
    </message>
    <message>
        <source>The file is Persian: Persian letters were written.</source>
        <translation>הקובץ בפרסית: נכתבו אותיות פרסיות.</translation>
    </message>
    <message>
        <source>The file is not Persian: its letters were written as typed.</source>
        <translation>הקובץ אינו בפרסית: האותיות נכתבו כפי שהוקלדו.</translation>
    </message>
    <message>
        <source>Writes %1, text reversed only</source>
        <translation>כותב %1, היפוך בלבד</translation>
    </message>
    <message>
        <source>file&apos;s letters</source>
        <translation>אותיות לפי הקובץ</translation>
    </message>
    <message>
        <source>Persian letters</source>
        <translation>אותיות פרסיות</translation>
    </message>
    <message>
        <source>Arabic letters</source>
        <translation>אותיות ערביות</translation>
    </message>
    <message>
        <source>Arabic-Indic digits</source>
        <translation>ספרות ערביות־הודיות</translation>
    </message>
    <message>
        <source>Persian digits</source>
        <translation>ספרות פרסיות</translation>
    </message>
    <message>
        <source>digits as typed</source>
        <translation>ספרות כפי שנכתבו</translation>
    </message>
    <message>
        <source>lam-alef apart</source>
        <translation>לאם ואליף בנפרד</translation>
    </message>
    <message>
        <source>lam-alef joined</source>
        <translation>לאם־אליף בתו אחד</translation>
    </message>
    <message>
        <source>Writes %1
%2, %3, %4</source>
        <translation>כותב %1
%2, %3, %4</translation>
    </message>
    <message>
        <source>Letters apply to every conversion except reverse only; digits and lam-alef only to files for TVs. Files for players and editors are written in UTF-8 (with a byte-order mark unless UTF-8 without one is chosen).</source>
        <translation>האותיות חלות על כל המרה מלבד «היפוך בלבד»; הספרות ולאם ואליף רק על קבצים לטלוויזיות. קבצים לנגנים ולעורכים נכתבים ב־⁦UTF-8⁩ (עם סימן סדר בתים, אלא אם נבחר ⁦UTF-8⁩ בלי סימן).</translation>
    </message>
    <message>
        <source>Writes %1
%2</source>
        <translation>כותב %1
%2</translation>
    </message>
    <message>
        <source>Writes %1, shaping only
%2, %3, %4</source>
        <translation>כותב %1, עיצוב צורות האותיות בלבד
%2, %3, %4</translation>
    </message>
    <message>
        <source>Only Persian, Arabic and Hebrew subtitles</source>
        <translation>רק כתוביות בפרסית, בערבית ובעברית</translation>
    </message>
    <message>
        <source>Every subtitle, in any language</source>
        <translation>כל הכתוביות, בכל שפה</translation>
    </message>
    <message>
        <source>A subtitle&apos;s language is read from its name, as media servers read it (%1), or else from its text. Subtitles in other languages are left alone.</source>
        <translation>השפה של הכתוביות נקראת משם הקובץ, כמו ששרתי מדיה קוראים אותה (%1), ואם השם לא מציין שפה – מהטקסט. כתוביות בשפות אחרות נשארות כמו שהן.</translation>
    </message>
    <message>
        <source>Convert All Path: keep the original and write the result beside it</source>
        <translation>המרת כל התיקייה: לשמור את המקור ולכתוב את התוצאה לצדו</translation>
    </message>
    <message>
        <source>The original stays as it was. The result is named after the screen it is made for, such as %1 beside %2, so media servers show both in the same language.</source>
        <translation>המקור נשאר כמו שהיה. שם התוצאה כולל את המסך שהיא מיועדת לו, למשל %1 לצד %2, כך ששרתי מדיה מציגים את שניהם באותה שפה.</translation>
    </message>
    <message>
        <source>Languages for Convert All Path:</source>
        <translation>שפות בהמרת כל התיקייה:</translation>
    </message>
</context>
<context>
    <name>velorin::QtPrompter</name>
    <message>
        <source>Convert All Path</source>
        <translation>המרת כל התיקייה</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%L1 מתוך %L2</translation>
    </message>
    <message>
        <source>Leave it as it is</source>
        <translation>להשאיר כמו שהוא</translation>
    </message>
    <message>
        <source>Velorin</source>
        <translation>ולורין</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>כתוביות</translation>
    </message>
    <message>
        <source>File</source>
        <translation>קובץ</translation>
    </message>
</context>
<context>
    <name>velorin::SummaryWords</name>
    <message>
        <source>Converted: %1 of %2 files</source>
        <translation>הומרו: %1 מתוך %2 קבצים</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 line(s) with &quot;%3&quot; not recognised as timing lines</source>
        <translation>&quot;%1&quot;: %2 שורות עם &quot;%3&quot; שלא זוהו כשורות תזמון</translation>
    </message>
    <message>
        <source>Converted with cues left out (expected timing lines such as &quot;%1&quot;): %2</source>
        <translation>הומרו, אבל כתוביות הושמטו (שורת תזמון תקינה נראית כך: &quot;%1&quot;): %2</translation>
    </message>
    <message>
        <source>Left alone: %1</source>
        <translation>נשארו כמו שהם: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>לא הומרו: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was gone before its turn</source>
        <translation>הקובץ &quot;%1&quot; כבר לא היה שם כשהגיע תורו.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 line(s) of text left out</source>
        <translation>&quot;%1&quot;: הושמטו %2 שורות טקסט</translation>
    </message>
    <message>
        <source>Converted with lines of text that belong to no cue left out (text before the first timing line, or after a blank line inside a cue): %1</source>
        <translation>הומרו, אבל שורות טקסט שאינן שייכות לאף כתובית הושמטו (טקסט לפני שורת התזמון הראשונה, או אחרי שורה ריקה בתוך כתובית): %1</translation>
    </message>
    <message>
        <source>The originals were kept; the results were written beside them:</source>
        <translation>קובצי המקור נשמרו; התוצאות נכתבו לצדם:</translation>
    </message>
    <message>
        <source>Of these, in another language: %1</source>
        <translation>מתוכם, בשפה אחרת: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 line(s) that may show out of order</source>
        <translation>&quot;%1&quot;: %2 שורות שעלולות להופיע בסדר שגוי</translation>
    </message>
    <message>
        <source>Converted with lines that cannot be arranged to show right without direction marks (a number at the start of a right-to-left line, for one; choose the screen &quot;%1&quot; to write them right): %2</source>
        <translation>הומרו, אבל יש בהם שורות שאי אפשר לסדר כך שיוצגו נכון בלי סימני כיוון (למשל שורה מימין לשמאל שמתחילה במספר; כדי שייכתבו נכון, בחרו במסך &quot;%1&quot;): %2</translation>
    </message>
</context>
<context>
    <name>velorin::TForm1</name>
    <message>
        <source>Covert All Is Finish</source>
        <translation>המרת הכול הסתיימה</translation>
    </message>
    <message>
        <source>subtitle is not exist</source>
        <translation>קובץ הכתוביות אינו קיים</translation>
    </message>
    <message>
        <source>تبديل زيرنويس فارسي در بعضي از دستگاه ها(يونيکد)</source>
        <translation>ולורין: המרת כתוביות בכתב מימין לשמאל למכשירים</translation>
    </message>
    <message>
        <source>Subtitles(*.srt *.ass *.ssa *.vtt)</source>
        <translation>כתוביות ⁦.srt⁩, ⁦.ass⁩, ⁦.ssa⁩ ו־⁦.vtt⁩ (*.srt *.ass *.ssa *.vtt)</translation>
    </message>
    <message>
        <source>1-Open</source>
        <translation>‏1- פתיחה</translation>
    </message>
    <message>
        <source>2-Convert</source>
        <translation>‏2- המרה</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>برعکس کامل</source>
        <translation>היפוך מלא</translation>
    </message>
    <message>
        <source>حذف زیرنویس اصلی</source>
        <translation>מחיקת המקור</translation>
    </message>
    <message>
        <source>Ticked: the original subtitle is not kept. Unticked: the file being replaced is kept beside it with .bak added to its name (%1).</source>
        <translation>מסומן: הכתוביות המקוריות לא נשמרות. לא מסומן: הקובץ שמוחלף נשמר לצדו כגיבוי, עם ⁦.bak⁩ בסוף שמו (%1).</translation>
    </message>
    <message>
        <source>Convert All Path</source>
        <translation>המרת כל התיקייה</translation>
    </message>
    <message>
        <source>فقط برعکس شود</source>
        <translation>היפוך בלבד</translation>
    </message>
    <message>
        <source>Options…</source>
        <translation>הגדרות…</translation>
    </message>
    <message>
        <source>Restore the original (from .bak)</source>
        <translation>שחזור המקור (מהגיבוי ⁦.bak⁩)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already converted. Converting it again would garble it.

Turn it back into ordinary text, or convert it again anyway?</source>
        <translation>הקובץ &quot;%1&quot; כבר הומר. המרה נוספת תשבש אותו.

להחזיר אותו לטקסט רגיל, או בכל זאת להמיר שוב?</translation>
    </message>
    <message>
        <source>Convert it again anyway</source>
        <translation>בכל זאת להמיר שוב</translation>
    </message>
    <message>
        <source>Covert Is Finish</source>
        <translation>ההמרה הסתיימה</translation>
    </message>
    <message>
        <source>%1 byte(s) of &quot;%2&quot; could not be read as text and became the replacement character %3 (the first at byte %4); check the text there.</source>
        <translation>בקובץ &quot;%2&quot;, %1 בתים לא נקראו כטקסט ובמקומם בא תו ההחלפה %3 (הראשון בבית %4); בדקו את הטקסט שם.</translation>
    </message>
    <message>
        <source>%1 line(s) of text in &quot;%2&quot; belong to no cue and were left out (text before the first timing line, or after a blank line inside a cue).</source>
        <translation>בקובץ &quot;%2&quot;, %1 שורות טקסט לא שייכות לאף כתובית והושמטו (טקסט לפני שורת התזמון הראשונה, או אחרי שורה ריקה בתוך כתובית).</translation>
    </message>
    <message>
        <source>%1 line(s) of &quot;%2&quot; looked like timing lines but were not recognised (expected &quot;%3&quot;); their cues were left out.</source>
        <translation>בקובץ &quot;%2&quot;, %1 שורות נראו כמו שורות תזמון אבל לא זוהו (הצורה הנכונה: &quot;%3&quot;); הכתוביות שלהן הושמטו.</translation>
    </message>
    <message>
        <source>Choose a subtitle first</source>
        <translation>בחרו קודם קובץ כתוביות.</translation>
    </message>
    <message>
        <source>The original of &quot;%1&quot; was kept as &quot;%2&quot;, beside earlier backups; restoring puts the newest one back.</source>
        <translation>המקור של &quot;%1&quot; נשמר בשם &quot;%2&quot;, לצד גיבויים קודמים; השחזור מחזיר את הגיבוי החדש ביותר.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n other name(s) (hard links), which still show the original, not the conversion.</source>
        <translation>
            <numerusform>לקובץ &quot;%1&quot; יש שם נוסף אחד (קישור קשיח), שעדיין מציג את המקור ולא את ההמרה.</numerusform>
            <numerusform>לקובץ &quot;%1&quot; יש %n שמות נוספים (קישורים קשיחים), שעדיין מציגים את המקור ולא את ההמרה.</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn it back into ordinary text</source>
        <translation>החזרה לטקסט רגיל</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is converted for devices without right-to-left support; modern players and editors show it reversed and broken.

Turn it back into ordinary text? The file is replaced by its ordinary text.</source>
        <translation>הקובץ &quot;%1&quot; הומר למכשירים שאינם תומכים בכתב מימין לשמאל; נגנים ועורכים של היום מציגים אותו הפוך ושבור.

להחזיר אותו לטקסט רגיל? הטקסט הרגיל יבוא במקום הקובץ.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is ordinary text again.</source>
        <translation>הקובץ &quot;%1&quot; הוא שוב טקסט רגיל.</translation>
    </message>
    <message>
        <source>The ordinary text of &quot;%1&quot; is in &quot;%2&quot;.</source>
        <translation>הטקסט הרגיל של &quot;%1&quot; נמצא ב־&quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The converted file was kept as &quot;%1&quot;.</source>
        <translation>הקובץ המומר נשמר כגיבוי בשם &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The file it replaced was kept as &quot;%1&quot;.</source>
        <translation>הקובץ שהטקסט הרגיל בא במקומו נשמר כגיבוי בשם &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Lines that could not be turned back with certainty were kept as they were: %1.</source>
        <translation>שורות שלא ניתן היה להחזיר בוודאות נשארו כמו שהיו: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a subtitle file; only %2 files can be opened.</source>
        <translation>&quot;%1&quot; אינו קובץ כתוביות; אפשר לפתוח רק קבצי %2.</translation>
    </message>
    <message>
        <source>The command failed for an unknown reason.</source>
        <translation>הפעולה נכשלה מסיבה לא ידועה.</translation>
    </message>
    <message>
        <source>Source subtitle file</source>
        <translation>קובץ הכתוביות המקורי</translation>
    </message>
    <message>
        <source>Target file</source>
        <translation>קובץ היעד</translation>
    </message>
    <message>
        <source>The newest backup of &quot;%1&quot;, &quot;%2&quot;, holds converted text; &quot;%3&quot; holds its ordinary text.

Which one should be put back?</source>
        <translation>הגיבוי החדש ביותר של &quot;%1&quot;, &quot;%2&quot;, מכיל טקסט מומר; &quot;%3&quot; מכיל את הטקסט הרגיל שלו.

איזה מהם להחזיר?</translation>
    </message>
    <message>
        <source>The ordinary text</source>
        <translation>הטקסט הרגיל</translation>
    </message>
    <message>
        <source>The converted text</source>
        <translation>הטקסט המומר</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back as it was before the last change, from &quot;%2&quot;: converted text, for devices without right-to-left support.</source>
        <translation>&quot;%1&quot; הוחזר למצבו לפני השינוי האחרון, מתוך &quot;%2&quot;: טקסט מומר, למכשירים שאינם תומכים בכתב מימין לשמאל.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back as it was before the conversion, from &quot;%2&quot;: ordinary text.</source>
        <translation>&quot;%1&quot; הוחזר למצבו לפני ההמרה, מתוך &quot;%2&quot;: טקסט רגיל.</translation>
    </message>
    <message>
        <source>Screen:</source>
        <translation>מסך:</translation>
    </message>
    <message>
        <source>The screen the subtitle is for</source>
        <translation>המסך שהכתוביות מיועדות לו</translation>
    </message>
    <message>
        <source>%1 line(s) of &quot;%2&quot; cannot be arranged to show right without direction marks (a number at the start of a right-to-left line, for one) and may show out of order; choose the screen &quot;%3&quot; to write them right.</source>
        <translation>בקובץ &quot;%2&quot; יש %1 שורות שאי אפשר לסדר כך שיוצגו נכון בלי סימני כיוון (למשל שורה מימין לשמאל שמתחילה במספר), ולכן הן עלולות להופיע בסדר שגוי; כדי שייכתבו נכון, בחרו במסך &quot;%3&quot;.</translation>
    </message>
</context>
<context>
    <name>velorin::TargetText</name>
    <message>
        <source>For TVs and set-top boxes</source>
        <translation>לטלוויזיות ולממירים</translation>
    </message>
    <message>
        <source>For players (Plex, Jellyfin, Kodi, phones)</source>
        <translation>לנגנים (⁦Plex⁩, ⁦Jellyfin⁩, ⁦Kodi⁩, טלפונים)</translation>
    </message>
    <message>
        <source>Traditional (players without direction marks)</source>
        <translation>מסורתי (נגנים בלי סימני כיוון)</translation>
    </message>
    <message>
        <source>Plain text for editors</source>
        <translation>טקסט פשוט לעורכים</translation>
    </message>
    <message>
        <source>For old TVs, set-top boxes, car screens and USB or DVD players that show Persian letters apart or backwards. The two check boxes choose the finer form.</source>
        <translation>לטלוויזיות ישנות, לממירים, למסכי רכב ולנגני ⁦USB⁩ או ⁦DVD⁩ שמציגים אותיות מימין לשמאל מופרדות או הפוכות. שתי תיבות הסימון בוחרות את הצורה המדויקת.</translation>
    </message>
    <message>
        <source>For Plex, Jellyfin, Emby, Kodi, VLC, mpv, Android TV, Chromecast, Apple TV, phones and the apps of smart TVs: ordinary text with direction marks, so that full stops and dashes land on the right side.</source>
        <translation>ל־⁦Plex⁩, ⁦Jellyfin⁩, ⁦Emby⁩, ⁦Kodi⁩, ⁦VLC⁩, ⁦mpv⁩, ⁦Android TV⁩, ⁦Chromecast⁩, ⁦Apple TV⁩, לטלפונים ולאפליקציות של טלוויזיות חכמות: טקסט רגיל עם סימני כיוון, כדי שנקודות ומקפים יופיעו בצד הנכון.</translation>
    </message>
    <message>
        <source>For a player that shows direction marks as boxes or drops them: ordinary text with the full stop at the start of the line and the dialogue dash at its end, as many subtitles are written by hand.</source>
        <translation>לנגן שמציג סימני כיוון כריבועים או משמיט אותם: טקסט רגיל עם הנקודה בתחילת השורה ומקף הדיאלוג בסופה, כפי שכתוביות רבות נכתבות ביד.</translation>
    </message>
    <message>
        <source>For editing and translating, and for players that write right to left: ordinary text with no marks.</source>
        <translation>לעריכה ולתרגום, ולנגנים שכותבים מימין לשמאל: טקסט רגיל בלי סימנים.</translation>
    </message>
    <message>
        <source>This file holds no Persian or Arabic text.</source>
        <translation>בקובץ הזה אין טקסט בפרסית, בערבית או בעברית.</translation>
    </message>
    <message>
        <source>This file is made for TVs without Persian support.</source>
        <translation>הקובץ הזה הוכן לטלוויזיות שאינן תומכות בכתב מימין לשמאל.</translation>
    </message>
    <message>
        <source>This file is made for players: its lines carry direction marks.</source>
        <translation>הקובץ הזה הוכן לנגנים: בשורות שלו יש סימני כיוון.</translation>
    </message>
    <message>
        <source>This file is written the traditional way, for players without direction marks.</source>
        <translation>הקובץ הזה כתוב בדרך המסורתית, לנגנים בלי סימני כיוון.</translation>
    </message>
    <message>
        <source>This file holds plain text, as editors write it.</source>
        <translation>בקובץ הזה טקסט פשוט, כפי שעורכים כותבים אותו.</translation>
    </message>
    <message>
        <source>(%1 of its %2 lines; the others are read one by one.)</source>
        <translation>(%1 מתוך %2 השורות שלו; את השאר קוראים אחת אחת.)</translation>
    </message>
</context>
</TS>
