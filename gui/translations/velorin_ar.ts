<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>OptionSettings</name>
    <message>
        <source>Cannot save the options in &quot;%1&quot;.</source>
        <translation>تعذّر حفظ الخيارات في «%1».</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>قرص</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>velorin::FailureWords</name>
    <message>
        <source>a regular file</source>
        <translation>ملف عادي</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>رابط رمزي</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>أنبوب مسمّى (⁦FIFO⁩)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>مقبس</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>جهاز محارف</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>جهاز كتل</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>شيء غير الملف العادي</translation>
    </message>
    <message>
        <source>Cannot keep a backup of &quot;%1&quot; as &quot;%2&quot;: %3. Nothing was changed; move that away, or convert without a backup.</source>
        <translation>تعذّر حفظ نسخة احتياطية من «%1» باسم «%2»: %3. لم يتغيّر شيء؛ انقل ذلك من مكانه، أو حوّل دون نسخة احتياطية.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>تعذّر فتح الملف «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>تعذّرت قراءة الملف «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>تعذّر إنشاء الملف «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>تعذّرت الكتابة في الملف «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot restore &quot;%1&quot;. %2</source>
        <translation>تعذّرت استعادة الملف «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot; of &quot;%2&quot;. %3</source>
        <translation>تعذّر فتح المجلد «%1» الذي فيه «%2»: %3.</translation>
    </message>
    <message>
        <source>Cannot list folder &quot;%1&quot;. %2</source>
        <translation>تعذّر سرد محتويات المجلد «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot use file &quot;%1&quot;. %2</source>
        <translation>تعذّر استخدام الملف «%1»: %2.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>لا تملك إذن الوصول</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>العملية غير مسموح بها</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>لا يوجد ملف أو مجلد بهذا الاسم</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>لا توجد مساحة كافية على القرص</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>تجاوزت حصتك من القرص</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>نظام الملفات للقراءة فقط</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>هذا مجلد</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>جزء من المسار ليس مجلدًا</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>يوجد ملف بهذا الاسم</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>خطأ في القراءة من القرص أو الكتابة عليه</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>الملف كبير جدًا</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>اسم الملف طويل جدًا</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>الروابط الرمزية متداخلة أكثر من اللازم</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>الملفات المفتوحة أكثر من اللازم</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>الذاكرة غير كافية</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>الجهاز مشغول</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>طلب غير صالح</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. The text is not valid UTF-8 (invalid byte sequence at byte %2)</source>
        <translation>تعذّرت قراءة الملف «%1»: نصه ليس ⁦UTF-8⁩ سليمًا (تسلسل بايتات غير صالح عند البايت %2).</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. The text is not valid UTF-16: its length is an odd number of bytes</source>
        <translation>تعذّرت قراءة الملف «%1»: نصه ليس ⁦UTF-16⁩ سليمًا، فعدد بايتاته فردي.</translation>
    </message>
    <message>
        <source>Cannot convert &quot;%1&quot;: it holds a NUL character (U+0000) at character %2 with more text after it, so it is not a text subtitle or its encoding was not recognised; nothing was written.</source>
        <translation>تعذّر تحويل الملف «%1»: فيه محرف فارغ (⁦NUL⁩، ⁦U+0000⁩) عند المحرف %2 وبعده نص آخر؛ فإما أنه ليس ملف ترجمة نصيًّا، وإما أن ترميزه لم يُتعرَّف. لم يُكتب شيء.</translation>
    </message>
    <message>
        <source>Cannot convert &quot;%1&quot;: no subtitle cue found in it (no timing line such as &quot;%2&quot;); nothing was written.</source>
        <translation>تعذّر تحويل الملف «%1»: لم يوجد فيه أي مقطع (لا سطر توقيت مثل «%2»). لم يُكتب شيء.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already converted; converting it again would garble it</source>
        <translation>الملف «%1» محوَّل من قبل؛ تحويله مرة أخرى يشوّهه.</translation>
    </message>
    <message>
        <source>Cannot convert Windows-1256 text. %1</source>
        <translation>تعذّر تحويل نص ⁦Windows-1256⁩: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no file name</source>
        <translation>المسار «%1» لا يتضمن اسم ملف.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a regular file; it was not read</source>
        <translation>المسار «%1» %2، وليس ملفًا عاديًا؛ لم تتم قراءته.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link; links found in a folder are not followed</source>
        <translation>الملف «%1» رابط رمزي؛ الروابط الموجودة في مجلد لا تُتَّبع.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link that another user owns; it is not followed. Name the file it points to instead</source>
        <translation>الملف «%1» رابط رمزي يملكه مستخدم آخر، فلا يُتَّبع. اختر بدلًا منه الملف الذي يشير إليه.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: it is a symbolic link, which is not followed here; nothing was written</source>
        <translation>تعذّرت الكتابة في «%1»: إنه رابط رمزي، والروابط لا تُتَّبع هنا؛ لم يُكتب شيء.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: it is a symbolic link that another user owns, and it is not followed; nothing was written. Name the file it points to instead.</source>
        <translation>تعذّرت الكتابة في «%1»: إنه رابط رمزي يملكه مستخدم آخر، فلا يُتَّبع؛ لم يُكتب شيء. اختر بدلًا منه الملف الذي يشير إليه.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: it is a symbolic link to a file that does not exist; nothing was written. Name the target itself.</source>
        <translation>تعذّرت الكتابة في «%1»: إنه رابط رمزي إلى ملف غير موجود؛ لم يُكتب شيء. اختر الملف الهدف نفسه.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: it stands for an open file descriptor, not a file; nothing was written. Choose a regular file as the target.</source>
        <translation>تعذّرت الكتابة في «%1»: إنه يشير إلى واصف ملف مفتوح لا إلى ملف؛ لم يُكتب شيء. اختر ملفًا عاديًا هدفًا.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: it is %2, not a regular file; nothing was written. Choose a regular file as the target.</source>
        <translation>تعذّرت الكتابة في «%1»: إنه %2، وليس ملفًا عاديًا؛ لم يُكتب شيء. اختر ملفًا عاديًا هدفًا.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not converted: its default target &quot;%2&quot; is another file that already exists, and it was left alone. Choose the target explicitly to replace it.</source>
        <translation>لم يُحوَّل الملف «%1»: هدفه الافتراضي «%2» ملف آخر موجود من قبل، فتُرك دون تغيير. اختر الهدف بنفسك لتستبدله.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: the file is read-only; nothing was written. Make it writable, or choose another target.</source>
        <translation>تعذّرت الكتابة في «%1»: الملف للقراءة فقط؛ لم يُكتب شيء. اجعله قابلًا للكتابة، أو اختر هدفًا آخر.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: it is on a read-only file system; nothing was written. Make it writable, or choose another target.</source>
        <translation>تعذّرت الكتابة في «%1»: إنه على نظام ملفات للقراءة فقط؛ لم يُكتب شيء. اجعله قابلًا للكتابة، أو اختر هدفًا آخر.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It kept growing while it was read; convert it when it is complete</source>
        <translation>تعذّرت قراءة الملف «%1»: ظل يكبر أثناء قراءته. حوّله عندما يكتمل.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It was replaced while it was being opened; try again</source>
        <translation>تعذّرت قراءة الملف «%1»: استُبدل أثناء فتحه. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. It changed while it was being converted (it was edited, replaced or removed meanwhile); nothing was written. Convert it again.</source>
        <translation>تعذّرت الكتابة في الملف «%1»: تغيّر أثناء تحويله (عُدِّل أو استُبدل أو حُذف)؛ لم يُكتب شيء. حوّله مرة أخرى.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. Another file of that name appeared while it was being converted; nothing was written.</source>
        <translation>تعذّر إنشاء الملف «%1»: ظهر ملف آخر بالاسم نفسه أثناء التحويل؛ لم يُكتب شيء.</translation>
    </message>
    <message>
        <source>it exists and is %1, not a file</source>
        <translation>يوجد بهذا الاسم %1، وليس ملفًا</translation>
    </message>
    <message>
        <source>the file changed meanwhile</source>
        <translation>تغيّر الملف في أثناء ذلك</translation>
    </message>
    <message>
        <source>the file shrank meanwhile</source>
        <translation>صغُر الملف في أثناء ذلك</translation>
    </message>
    <message>
        <source>its name keeps changing</source>
        <translation>اسمها يتغيّر باستمرار</translation>
    </message>
    <message>
        <source>No backup of &quot;%1&quot; to restore: &quot;%2&quot; does not exist</source>
        <translation>لا توجد نسخة احتياطية من «%1» لاستعادتها: «%2» غير موجود.</translation>
    </message>
    <message>
        <source>Cannot restore &quot;%1&quot;: &quot;%2&quot; is %3, not a backup file</source>
        <translation>تعذّرت استعادة «%1»: «%2» %3، وليس ملف نسخة احتياطية.</translation>
    </message>
    <message>
        <source>Cannot restore &quot;%1&quot;: it is %2, not a regular file; nothing was changed</source>
        <translation>تعذّرت استعادة «%1»: إنه %2، وليس ملفًا عاديًا؛ لم يتغيّر شيء.</translation>
    </message>
    <message>
        <source>Cannot convert &quot;%1&quot;</source>
        <translation>تعذّر تحويل الملف «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stands for an open file descriptor, not a file; it was not read. Name the subtitle file itself.</source>
        <translation>«%1» يشير إلى واصف ملف مفتوح لا إلى ملف؛ لم يُقرأ. اذكر ملف الترجمة نفسه.</translation>
    </message>
    <message>
        <source>Cannot restore &quot;%1&quot;: the file is read-only; nothing was changed. Make it writable first.</source>
        <translation>تعذّرت استعادة «%1»: الملف للقراءة فقط؛ لم يتغيّر شيء. اجعله قابلًا للكتابة أولًا.</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: it belongs to another user, and the new file would belong to you; nothing was written. Ask its owner to convert it, or choose another target.</source>
        <translation>تعذّر استبدال «%1»: الملف يخص مستخدمًا آخر، والملف الجديد كان سيصبح ملكك؛ لم يُكتب شيء. اطلب من مالكه أن يحوّله، أو اختر مكانًا آخر للحفظ.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a converted subtitle; nothing was written</source>
        <translation>«%1» ليس ملف ترجمة محوَّلًا؛ لم يُكتب شيء.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link to a folder; links found in a folder are not followed</source>
        <translation>«%1» رابط رمزي إلى مجلد؛ الروابط الموجودة في مجلد لا تُتَّبع.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on another file system (a mount point); it was not entered</source>
        <translation>«%1» على نظام ملفات آخر (نقطة وصل)؛ لم يُدخَل إليه.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not entered: %2</source>
        <translation>لم يُدخَل إلى «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already right for players</source>
        <translation>الملف «%1» صالح للمشغلات كما هو؛ تُرك كما هو.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already right for players that show no direction marks</source>
        <translation>الملف «%1» صالح كما هو للمشغلات التي لا تعرف علامات الاتجاه؛ تُرك كما هو.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already is plain text</source>
        <translation>الملف «%1» نص عادي أصلًا؛ تُرك كما هو.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no Persian, Arabic or Hebrew letters; it was left alone</source>
        <translation>لا يحوي الملف «%1» أي حرف فارسي أو عربي أو عبري، فتُرك دون تغيير.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in another language (%2) than those asked for; it was left alone</source>
        <translation>الملف «%1» بلغة أخرى (%2) غير اللغات المطلوبة، فتُرك دون تغيير.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: its encoding was not recognised. Read as Arabic, Persian or Hebrew text it makes no sense, so nothing was written. Open it in a text editor, save it as UTF-8 and convert it again.</source>
        <translation>تعذّرت قراءة الملف «%1»: لم يُتعرَّف على ترميزه. إذا قُرئ نصًّا عربيًّا أو فارسيًّا أو عبريًّا فلا معنى له، لذا لم يُكتب شيء. افتحه في محرر نصوص واحفظه بترميز ⁦UTF-8⁩ ثم حوّله من جديد.</translation>
    </message>
    <message>
        <source>Cannot convert &quot;%1&quot;: line %2 should be %3, and is not; nothing was written.</source>
        <translation>تعذّر تحويل الملف «%1»: كان ينبغي أن يكون السطر %2 هكذا: %3، وليس كذلك. لم يُكتب شيء.</translation>
    </message>
    <message>
        <source>Cannot turn &quot;%1&quot; back: %2 of its lines could not be turned back; nothing was written.</source>
        <translation>تعذّرت إعادة الملف «%1»: تعذّرت إعادة %2 من أسطره. لم يُكتب شيء.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not converted: the name of its result, &quot;%2&quot;, is taken by a file this program did not write; that file was left alone. Move that file away, then convert again.</source>
        <translation>لم يُحوَّل الملف «%1»: اسم نتيجته، «%2»، يحمله ملف لم يكتبه هذا البرنامج، فتُرك ذلك الملف دون تغيير. انقل ذلك الملف إلى مكان آخر، ثم حوِّل من جديد.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is named as a result written beside its source (a screen&apos;s label before the language), so it is not converted itself; it was left alone.</source>
        <translation>اسم الملف «%1» هو اسم نتيجة تُكتب بجانب أصلها (اسم شاشة قبل اللغة)، فلا يُحوَّل هو نفسه، وتُرك دون تغيير.</translation>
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
        <translation>⁦UTF-8⁩ مع علامة الترتيب</translation>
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
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>For most TVs (UTF-16)</source>
        <translation>لمعظم أجهزة التلفاز (⁦UTF-16⁩)</translation>
    </message>
    <message>
        <source>For players and computers (UTF-8 with mark)</source>
        <translation>للمشغّلات والحواسيب (⁦UTF-8⁩ مع علامة الترتيب)</translation>
    </message>
    <message>
        <source>For devices that show a stray sign at the start (UTF-8 without mark)</source>
        <translation>للأجهزة التي تُظهر رمزًا زائدًا في أول الترجمة (⁦UTF-8⁩ دون علامة الترتيب)</translation>
    </message>
    <message>
        <source>Reverse only writes for old devices without Unicode (Windows-1256)</source>
        <translation>«عكس الترتيب فقط» يكتب للأجهزة القديمة التي لا تعرف يونيكود (⁦Windows-1256⁩)</translation>
    </message>
    <message>
        <source>Otherwise reverse only writes the output encoding above.</source>
        <translation>وإلا فإن «عكس الترتيب فقط» يكتب بترميز الملف الناتج المختار أعلاه.</translation>
    </message>
    <message>
        <source>Persian (ی ک)</source>
        <translation>فارسية (ی ک)</translation>
    </message>
    <message>
        <source>Arabic, as typed (ي ك ة)</source>
        <translation>عربية، كما كُتبت (ي ك ة)</translation>
    </message>
    <message>
        <source>Arabic-Indic (٤٥٦)</source>
        <translation>مشرقية (٤٥٦)</translation>
    </message>
    <message>
        <source>Persian (۴۵۶)</source>
        <translation>فارسية (۴۵۶)</translation>
    </message>
    <message>
        <source>As typed (456)</source>
        <translation>كما كُتبت (⁦456⁩)</translation>
    </message>
    <message>
        <source>Two letters (ل ا)</source>
        <translation>حرفان (ل ا)</translation>
    </message>
    <message>
        <source>One ligature (ﻻ)</source>
        <translation>حرف واحد (ﻻ)</translation>
    </message>
    <message>
        <source>Output encoding:</source>
        <translation>ترميز الملف الناتج:</translation>
    </message>
    <message>
        <source>Letters:</source>
        <translation>الحروف:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>الأرقام:</translation>
    </message>
    <message>
        <source>Lam-alef:</source>
        <translation>لام ألف:</translation>
    </message>
    <message>
        <source>Letters apply to every conversion except reverse only; digits and lam-alef only to files for TVs. Files for players and editors are written in UTF-8 (with a byte-order mark unless UTF-8 without one is chosen).</source>
        <translation>تنطبق الحروف على كل تحويل ما عدا «عكس الترتيب فقط»، والأرقام ولام ألف على ملفات التلفزيون وحدها. تُكتب ملفات المشغلات والمحررات بترميز ⁦UTF-8⁩ (مع علامة الترتيب، إلا إذا اختير ⁦UTF-8⁩ دون علامة).</translation>
    </message>
    <message>
        <source>Writes %1, text reversed only</source>
        <translation>يكتب بترميز %1، عكس الترتيب فقط</translation>
    </message>
    <message>
        <source>Persian letters</source>
        <translation>حروف فارسية</translation>
    </message>
    <message>
        <source>Arabic letters</source>
        <translation>حروف عربية</translation>
    </message>
    <message>
        <source>Arabic-Indic digits</source>
        <translation>أرقام مشرقية</translation>
    </message>
    <message>
        <source>Persian digits</source>
        <translation>أرقام فارسية</translation>
    </message>
    <message>
        <source>digits as typed</source>
        <translation>الأرقام كما كُتبت</translation>
    </message>
    <message>
        <source>lam-alef apart</source>
        <translation>اللام والألف منفصلتان</translation>
    </message>
    <message>
        <source>lam-alef joined</source>
        <translation>لام ألف حرفًا واحدًا</translation>
    </message>
    <message>
        <source>Writes %1
%2, %3, %4</source>
        <translation>يكتب بترميز %1
%2، %3، %4</translation>
    </message>
    <message>
        <source>Convert All Path: include subfolders</source>
        <translation>تحويل كل المجلد: مع المجلدات الفرعية</translation>
    </message>
    <message>
        <source>Also converts the subtitles in every folder below, at any depth. Linked folders and other drives mounted below are left alone.</source>
        <translation>يحوّل أيضًا الترجمات في كل مجلد داخله، مهما كان عمقه. وتُترك المجلدات المرتبطة والأقراص الأخرى الموصولة داخله كما هي.</translation>
    </message>
    <message>
        <source>Writes %1, shaping only
%2, %3, %4</source>
        <translation>يكتب بترميز %1، وصل الحروف فقط
%2، %3، %4</translation>
    </message>
    <message>
        <source>Writes %1
%2</source>
        <translation>يكتب بترميز %1
%2</translation>
    </message>
    <message>
        <source>As the file shows (Persian or Arabic)</source>
        <translation>كما يظهر في الملف (فارسية أو عربية)</translation>
    </message>
    <message>
        <source>The file is Persian: Persian letters were written.</source>
        <translation>الملف فارسي: كُتبت الحروف الفارسية.</translation>
    </message>
    <message>
        <source>The file is not Persian: its letters were written as typed.</source>
        <translation>الملف ليس فارسيًّا: بقيت حروفه كما كُتبت.</translation>
    </message>
    <message>
        <source>file&apos;s letters</source>
        <translation>الحروف بحسب الملف</translation>
    </message>
    <message>
        <source>Only Persian, Arabic and Hebrew subtitles</source>
        <translation>الترجمات الفارسية والعربية والعبرية فقط</translation>
    </message>
    <message>
        <source>Every subtitle, in any language</source>
        <translation>كل الترجمات، بأي لغة كانت</translation>
    </message>
    <message>
        <source>A subtitle&apos;s language is read from its name, as media servers read it (%1), or else from its text. Subtitles in other languages are left alone.</source>
        <translation>تُعرَف لغة الترجمة من اسم ملفها، كما تقرؤه خوادم الوسائط (%1)، وإلا فمن نصّها. وتُترك الترجمات بلغات أخرى دون تغيير.</translation>
    </message>
    <message>
        <source>Convert All Path: keep the original and write the result beside it</source>
        <translation>تحويل كل المجلد: الإبقاء على الأصل وكتابة النتيجة بجانبه</translation>
    </message>
    <message>
        <source>The original stays as it was. The result is named after the screen it is made for, such as %1 beside %2, so media servers show both in the same language.</source>
        <translation>يبقى الأصل كما كان. ويحمل اسمُ النتيجة اسمَ الشاشة التي أُعدّت لها، مثل %1 بجانب %2، فتعرض خوادم الوسائط الاثنين باللغة نفسها.</translation>
    </message>
    <message>
        <source>Languages for Convert All Path:</source>
        <translation>اللغات في تحويل كل المجلد:</translation>
    </message>
</context>
<context>
    <name>velorin::QtPrompter</name>
    <message>
        <source>Convert All Path</source>
        <translation>تحويل كل المجلد</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%L1 من %L2</translation>
    </message>
    <message>
        <source>Leave it as it is</source>
        <translation>تركه دون تغيير</translation>
    </message>
    <message>
        <source>Velorin</source>
        <translation>ولورين</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>ترجمة</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
</context>
<context>
    <name>velorin::SummaryWords</name>
    <message>
        <source>Converted: %1 of %2 files</source>
        <translation>الملفات المحوَّلة: %1 من أصل %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 line(s) with &quot;%3&quot; not recognised as timing lines</source>
        <translation>الملف «%1»: أسطر فيها «%3» ولم تُعرَف أسطرَ توقيت، وعددها %2</translation>
    </message>
    <message>
        <source>Converted with cues left out (expected timing lines such as &quot;%1&quot;): %2</source>
        <translation>ملفات حُوِّلت مع إسقاط بعض المقاطع (سطر التوقيت الصحيح مثل «%1»): %2</translation>
    </message>
    <message>
        <source>Left alone: %1</source>
        <translation>ملفات تُركت دون تغيير: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>ملفات تعذّر تحويلها: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was gone before its turn</source>
        <translation>الملف «%1» لم يعد موجودًا حين جاء دوره.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 line(s) of text left out</source>
        <translation>الملف «%1»: أسطر نصّ لم تُكتب في الناتج، وعددها %2</translation>
    </message>
    <message>
        <source>Converted with lines of text that belong to no cue left out (text before the first timing line, or after a blank line inside a cue): %1</source>
        <translation>ملفات حُوِّلت مع إسقاط أسطر نصّ لا تنتمي إلى أي مقطع (نصّ قبل أول سطر توقيت، أو بعد سطر فارغ داخل مقطع): %1</translation>
    </message>
    <message>
        <source>The originals were kept; the results were written beside them:</source>
        <translation>بقيت الملفات الأصلية كما هي، وكُتبت النتائج بجانبها:</translation>
    </message>
    <message>
        <source>Of these, in another language: %1</source>
        <translation>منها بلغة أخرى: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 line(s) that may show out of order</source>
        <translation>الملف «%1»: أسطر قد تظهر مضطربة الترتيب، وعددها %2</translation>
    </message>
    <message>
        <source>Converted with lines that cannot be arranged to show right without direction marks (a number at the start of a right-to-left line, for one; choose the screen &quot;%1&quot; to write them right): %2</source>
        <translation>ملفات حُوِّلت وفيها أسطر يتعذّر ترتيبها لتظهر صحيحة بلا علامات الاتجاه (كسطر يُكتب من اليمين إلى اليسار ويبدأ برقم؛ لكتابتها صحيحة اختر «%1» في «العرض على»): %2</translation>
    </message>
</context>
<context>
    <name>velorin::TForm1</name>
    <message>
        <source>Covert All Is Finish</source>
        <translation>انتهى تحويل الكل</translation>
    </message>
    <message>
        <source>subtitle is not exist</source>
        <translation>ملف الترجمة غير موجود</translation>
    </message>
    <message>
        <source>تبديل زيرنويس فارسي در بعضي از دستگاه ها(يونيکد)</source>
        <translation>ولورين: تحويل الترجمات العربية والفارسية للأجهزة</translation>
    </message>
    <message>
        <source>Subtitles(*.srt *.ass *.ssa *.vtt)</source>
        <translation>ملفات الترجمة ⁦.srt⁩ و⁦.ass⁩ و⁦.ssa⁩ و⁦.vtt⁩ (*.srt *.ass *.ssa *.vtt)</translation>
    </message>
    <message>
        <source>1-Open</source>
        <translation>‏١- فتح</translation>
    </message>
    <message>
        <source>2-Convert</source>
        <translation>‏٢- تحويل</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>برعکس کامل</source>
        <translation>عكس كامل</translation>
    </message>
    <message>
        <source>حذف زیرنویس اصلی</source>
        <translation>حذف الملف الأصلي</translation>
    </message>
    <message>
        <source>Ticked: the original subtitle is not kept. Unticked: the file being replaced is kept beside it with .bak added to its name (%1).</source>
        <translation>مع التأشير: لا يُحتفَظ بملف الترجمة الأصلي. دون تأشير: يبقى الملف الذي يُستبدَل بجانبه نسخةً احتياطية، بإضافة ⁦.bak⁩ إلى آخر اسمه (%1).</translation>
    </message>
    <message>
        <source>Convert All Path</source>
        <translation>تحويل كل المجلد</translation>
    </message>
    <message>
        <source>فقط برعکس شود</source>
        <translation>عكس الترتيب فقط</translation>
    </message>
    <message>
        <source>Options…</source>
        <translation>الخيارات…</translation>
    </message>
    <message>
        <source>Restore the original (from .bak)</source>
        <translation>استعادة الأصل (من النسخة الاحتياطية ⁦.bak⁩)</translation>
    </message>
    <message>
        <source>Covert Is Finish</source>
        <translation>انتهى التحويل</translation>
    </message>
    <message>
        <source>%1 line(s) of &quot;%2&quot; looked like timing lines but were not recognised (expected &quot;%3&quot;); their cues were left out.</source>
        <translation>في الملف «%2» أسطر تشبه أسطر التوقيت لكنها لم تُعرَف (الصيغة الصحيحة: «%3»)، وعددها %1؛ لم تُكتب مقاطعها.</translation>
    </message>
    <message>
        <source>Choose a subtitle first</source>
        <translation>اختر ملف ترجمة أولًا.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a subtitle file; only %2 files can be opened.</source>
        <translation>الملف «%1» ليس ملف ترجمة؛ لا تُفتح إلا ملفات %2.</translation>
    </message>
    <message>
        <source>The command failed for an unknown reason.</source>
        <translation>تعذّر تنفيذ الأمر لسبب غير معروف.</translation>
    </message>
    <message>
        <source>Source subtitle file</source>
        <translation>ملف الترجمة المصدر</translation>
    </message>
    <message>
        <source>Target file</source>
        <translation>الملف الهدف</translation>
    </message>
    <message>
        <source>The original of &quot;%1&quot; was kept as &quot;%2&quot;, beside earlier backups; restoring puts the newest one back.</source>
        <translation>حُفظ أصل «⁦%1⁩» باسم «⁦%2⁩» بجانب النسخ الاحتياطية السابقة؛ الاستعادة تعيد أحدثها.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n other name(s) (hard links), which still show the original, not the conversion.</source>
        <translation>
            <numerusform>لـ«⁦%1⁩» ⁦%Ln⁩ أسماء أخرى (روابط صلبة) ما زالت تعرض الأصل لا الملف المحوَّل.</numerusform>
            <numerusform>لـ«⁦%1⁩» اسم آخر (رابط صلب) ما زال يعرض الأصل لا الملف المحوَّل.</numerusform>
            <numerusform>لـ«⁦%1⁩» اسمان آخران (رابطان صلبان) ما زالا يعرضان الأصل لا الملف المحوَّل.</numerusform>
            <numerusform>لـ«⁦%1⁩» ⁦%Ln⁩ أسماء أخرى (روابط صلبة) ما زالت تعرض الأصل لا الملف المحوَّل.</numerusform>
            <numerusform>لـ«⁦%1⁩» ⁦%Ln⁩ أسماء أخرى (روابط صلبة) ما زالت تعرض الأصل لا الملف المحوَّل.</numerusform>
            <numerusform>لـ«⁦%1⁩» ⁦%Ln⁩ أسماء أخرى (روابط صلبة) ما زالت تعرض الأصل لا الملف المحوَّل.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 byte(s) of &quot;%2&quot; could not be read as text and became the replacement character %3 (the first at byte %4); check the text there.</source>
        <translation>في الملف «%2» بايتات لم تُقرأ نصًّا: %1؛ وُضع مكانها المحرف البديل %3 (أولها عند البايت %4). راجِع النص هناك.</translation>
    </message>
    <message>
        <source>%1 line(s) of text in &quot;%2&quot; belong to no cue and were left out (text before the first timing line, or after a blank line inside a cue).</source>
        <translation>في الملف «%2» أسطر نصّ لا تنتمي إلى أي مقطع: %1؛ لم تُكتب في الناتج (نصّ قبل أول سطر توقيت، أو بعد سطر فارغ داخل مقطع).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already converted. Converting it again would garble it.

Turn it back into ordinary text, or convert it again anyway?</source>
        <translation>الملف «%1» محوَّل من قبل. تحويله مرة أخرى يشوّهه.

هل تريد إعادته إلى نص عادي، أم تحويله مرة أخرى رغم ذلك؟</translation>
    </message>
    <message>
        <source>Convert it again anyway</source>
        <translation>تحويله مرة أخرى رغم ذلك</translation>
    </message>
    <message>
        <source>Turn it back into ordinary text</source>
        <translation>إعادته إلى نص عادي</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is converted for devices without right-to-left support; modern players and editors show it reversed and broken.

Turn it back into ordinary text? The file is replaced by its ordinary text.</source>
        <translation>الملف «%1» محوَّل لأجهزة لا تدعم الكتابة من اليمين إلى اليسار؛ تعرضه المشغّلات والمحرّرات الحديثة معكوسًا ومشوّشًا.

هل تريد إعادته إلى نص عادي؟ يحلّ النص العادي محلّ هذا الملف.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is ordinary text again.</source>
        <translation>عاد الملف «%1» نصًّا عاديًّا.</translation>
    </message>
    <message>
        <source>The ordinary text of &quot;%1&quot; is in &quot;%2&quot;.</source>
        <translation>النص العادي للملف «%1» في «%2».</translation>
    </message>
    <message>
        <source>The converted file was kept as &quot;%1&quot;.</source>
        <translation>حُفظ الملف المحوَّل نسخةً احتياطية باسم «%1».</translation>
    </message>
    <message>
        <source>Lines that could not be turned back with certainty were kept as they were: %1.</source>
        <translation>أسطر تعذّرت إعادتها بيقين فتُركت كما كانت: %1.</translation>
    </message>
    <message>
        <source>The file it replaced was kept as &quot;%1&quot;.</source>
        <translation>حُفظ الملف الذي حلّ النص العادي محلّه نسخةً احتياطية باسم «%1».</translation>
    </message>
    <message>
        <source>The newest backup of &quot;%1&quot;, &quot;%2&quot;, holds converted text; &quot;%3&quot; holds its ordinary text.

Which one should be put back?</source>
        <translation>أحدث نسخة احتياطية من الملف «%1»، وهي «%2»، نصّ محوَّل؛ أما «%3» ففيها نصّه العادي.

أيّهما يُعاد؟</translation>
    </message>
    <message>
        <source>The ordinary text</source>
        <translation>النصّ العادي</translation>
    </message>
    <message>
        <source>The converted text</source>
        <translation>النصّ المحوَّل</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back as it was before the last change, from &quot;%2&quot;: converted text, for devices without right-to-left support.</source>
        <translation>عاد الملف «%1» كما كان قبل آخر تغيير، من «%2»: نصّ محوَّل، للأجهزة التي لا تكتب من اليمين إلى اليسار.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back as it was before the conversion, from &quot;%2&quot;: ordinary text.</source>
        <translation>عاد الملف «%1» كما كان قبل التحويل، من «%2»: نصّ عادي.</translation>
    </message>
    <message>
        <source>Screen:</source>
        <translation>العرض على:</translation>
    </message>
    <message>
        <source>The screen the subtitle is for</source>
        <translation>الشاشة التي تُعدّ لها الترجمة</translation>
    </message>
    <message>
        <source>%1 line(s) of &quot;%2&quot; cannot be arranged to show right without direction marks (a number at the start of a right-to-left line, for one) and may show out of order; choose the screen &quot;%3&quot; to write them right.</source>
        <translation>في الملف «%2» أسطر يتعذّر ترتيبها لتظهر صحيحة بلا علامات الاتجاه (كسطر يُكتب من اليمين إلى اليسار ويبدأ برقم)، وعددها %1؛ وقد تظهر مضطربة الترتيب. لكتابتها صحيحة اختر «%3» في «العرض على».</translation>
    </message>
</context>
<context>
    <name>velorin::TargetText</name>
    <message>
        <source>For TVs and set-top boxes</source>
        <translation>للتلفزيونات وأجهزة الاستقبال</translation>
    </message>
    <message>
        <source>For players (Plex, Jellyfin, Kodi, phones)</source>
        <translation>للمشغلات (⁦Plex⁩ و⁦Jellyfin⁩ و⁦Kodi⁩ والهواتف)</translation>
    </message>
    <message>
        <source>Traditional (players without direction marks)</source>
        <translation>تقليدي (للمشغلات التي لا تعرف علامات الاتجاه)</translation>
    </message>
    <message>
        <source>Plain text for editors</source>
        <translation>نص عادي للمحررات</translation>
    </message>
    <message>
        <source>For old TVs, set-top boxes, car screens and USB or DVD players that show Persian letters apart or backwards. The two check boxes choose the finer form.</source>
        <translation>للتلفزيونات القديمة وأجهزة الاستقبال وشاشات السيارات ومشغلات ⁦USB⁩ و⁦DVD⁩ التي تعرض الحروف العربية منفصلة أو معكوسة. يحدد مربعا الاختيار شكله الأدق.</translation>
    </message>
    <message>
        <source>For Plex, Jellyfin, Emby, Kodi, VLC, mpv, Android TV, Chromecast, Apple TV, phones and the apps of smart TVs: ordinary text with direction marks, so that full stops and dashes land on the right side.</source>
        <translation>لـ⁦Plex⁩ و⁦Jellyfin⁩ و⁦Emby⁩ و⁦Kodi⁩ و⁦VLC⁩ و⁦mpv⁩ و⁦Android TV⁩ و⁦Chromecast⁩ و⁦Apple TV⁩ والهواتف وتطبيقات التلفزيونات الذكية: نص عادي مع علامات الاتجاه، لتقع النقطة والشرطة في مكانهما.</translation>
    </message>
    <message>
        <source>For a player that shows direction marks as boxes or drops them: ordinary text with the full stop at the start of the line and the dialogue dash at its end, as many subtitles are written by hand.</source>
        <translation>للمشغل الذي يعرض علامات الاتجاه مربعات أو يحذفها: نص عادي، النقطة في أول السطر وشرطة الحوار في آخره، كما تُكتب ترجمات كثيرة باليد.</translation>
    </message>
    <message>
        <source>For editing and translating, and for players that write right to left: ordinary text with no marks.</source>
        <translation>للتحرير والترجمة، وللمشغلات التي تكتب من اليمين إلى اليسار: نص عادي بلا علامات.</translation>
    </message>
    <message>
        <source>This file holds no Persian or Arabic text.</source>
        <translation>لا يحوي هذا الملف نصًا عربيًا أو فارسيًا.</translation>
    </message>
    <message>
        <source>This file is made for TVs without Persian support.</source>
        <translation>هذا الملف مُعدّ للتلفزيونات التي لا تدعم العربية.</translation>
    </message>
    <message>
        <source>This file is made for players: its lines carry direction marks.</source>
        <translation>هذا الملف مُعدّ للمشغلات: في سطوره علامات اتجاه.</translation>
    </message>
    <message>
        <source>This file is written the traditional way, for players without direction marks.</source>
        <translation>هذا الملف مكتوب بالطريقة التقليدية، للمشغلات التي لا تعرف علامات الاتجاه.</translation>
    </message>
    <message>
        <source>This file holds plain text, as editors write it.</source>
        <translation>هذا الملف نص عادي، كما تكتبه المحررات.</translation>
    </message>
    <message>
        <source>(%1 of its %2 lines; the others are read one by one.)</source>
        <translation>(%1 من %2 سطرًا؛ تُقرأ البقية سطرًا سطرًا.)</translation>
    </message>
</context>
</TS>
