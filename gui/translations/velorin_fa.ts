<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>OptionSettings</name>
    <message>
        <source>Cannot save the options in &quot;%1&quot;.</source>
        <translation>گزینه‌ها در «%1» ذخیره نشد.</translation>
    </message>
</context>
<context>
    <name>velorin::OptionsDialog</name>
    <message>
        <source>UTF-16 LE</source>
        <translation>UTF-16 LE</translation>
    </message>
    <message>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 با BOM</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>Windows-1256</source>
        <translation>Windows-1256</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>گزینه‌ها</translation>
    </message>
    <message>
        <source>UTF-16 LE with byte-order mark</source>
        <translation>UTF-16 LE با نشانهٔ ترتیب بایت</translation>
    </message>
    <message>
        <source>UTF-8 with byte-order mark</source>
        <translation>UTF-8 با نشانهٔ ترتیب بایت</translation>
    </message>
    <message>
        <source>UTF-8 without byte-order mark</source>
        <translation>UTF-8 بدون نشانهٔ ترتیب بایت</translation>
    </message>
    <message>
        <source>Reverse only writes Windows-1256</source>
        <translation>«فقط برعکس» با Windows-1256 نوشته شود</translation>
    </message>
    <message>
        <source>Otherwise reverse only writes the output encoding above.</source>
        <translation>وگرنه «فقط برعکس» با رمزگذاری خروجی بالا نوشته می‌شود.</translation>
    </message>
    <message>
        <source>Persian (ی ک)</source>
        <translation>فارسی (ی ک)</translation>
    </message>
    <message>
        <source>Arabic, as typed (ي ك ة)</source>
        <translation>عربی، همان‌طور که تایپ شده (ي ك ة)</translation>
    </message>
    <message>
        <source>Arabic-Indic (٠١٢٣)</source>
        <translation>عربی-هندی (٠١٢٣)</translation>
    </message>
    <message>
        <source>Persian (۰۱۲۳)</source>
        <translation>فارسی (۰۱۲۳)</translation>
    </message>
    <message>
        <source>As typed (0123)</source>
        <translation>همان‌طور که تایپ شده (0123)</translation>
    </message>
    <message>
        <source>Two letters (ل ا)</source>
        <translation>دو حرف (ل ا)</translation>
    </message>
    <message>
        <source>One ligature (ﻻ)</source>
        <translation>یک حرف پیوسته (ﻻ)</translation>
    </message>
    <message>
        <source>Output encoding:</source>
        <translation>رمزگذاری خروجی:</translation>
    </message>
    <message>
        <source>Letters:</source>
        <translation>حروف:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>ارقام:</translation>
    </message>
    <message>
        <source>Lam-alef:</source>
        <translation>لام‌الف:</translation>
    </message>
    <message>
        <source>Letters, digits and lam-alef apply to full reversal and shaping only.</source>
        <translation>حروف، ارقام و لام‌الف فقط در «برعکس کامل» و «فقط شکل‌دهی» به کار می‌روند.</translation>
    </message>
    <message>
        <source>Writes %1, text reversed only</source>
        <translation>نوشتن با %1، فقط متن برعکس</translation>
    </message>
    <message>
        <source>Persian letters</source>
        <translation>حروف فارسی</translation>
    </message>
    <message>
        <source>Arabic letters</source>
        <translation>حروف عربی</translation>
    </message>
    <message>
        <source>digits ٠١٢</source>
        <translation>ارقام ٠١٢</translation>
    </message>
    <message>
        <source>digits ۰۱۲</source>
        <translation>ارقام ۰۱۲</translation>
    </message>
    <message>
        <source>digits as typed</source>
        <translation>ارقام همان‌طور که تایپ شده</translation>
    </message>
    <message>
        <source>lam-alef apart</source>
        <translation>لام و الف جدا</translation>
    </message>
    <message>
        <source>lam-alef joined</source>
        <translation>لام‌الف پیوسته</translation>
    </message>
    <message>
        <source>Writes %1
%2, %3, %4</source>
        <translation>نوشتن با %1
%2، %3، %4</translation>
    </message>
    <message>
        <source>Convert All Path: include subfolders</source>
        <translation>تبدیل همهٔ پوشه: همراه با زیرپوشه‌ها</translation>
    </message>
    <message>
        <source>Also converts the subtitles in every folder below, at any depth. Linked folders and other drives mounted below are left alone.</source>
        <translation>زیرنویس‌های همهٔ پوشه‌های زیرین را هم، در هر عمقی، تبدیل می‌کند. پوشه‌های پیوندی (میان‌بُر) و درایوهای دیگری که در این پوشه وصل شده‌اند کنار گذاشته می‌شوند.</translation>
    </message>
</context>
<context>
    <name>velorin::QtPrompter</name>
    <message>
        <source>Convert All Path</source>
        <translation>تبدیل همهٔ پوشه</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%L1 از %L2</translation>
    </message>
</context>
<context>
    <name>velorin::TForm1</name>
    <message>
        <source>subtitle is not exist</source>
        <translation>زیرنویس وجود ندارد</translation>
    </message>
    <message>
        <source>تبديل زيرنويس فارسي در بعضي از دستگاه ها(يونيکد)</source>
        <translation>تبديل زيرنويس فارسي در بعضي از دستگاه ها(يونيکد)</translation>
    </message>
    <message>
        <source>1-Open</source>
        <translation>۱- باز کردن</translation>
    </message>
    <message>
        <source>2-Convert</source>
        <translation>۲- تبدیل</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>برعکس کامل</source>
        <translation>برعکس کامل</translation>
    </message>
    <message>
        <source>حذف زیرنویس اصلی</source>
        <translation>حذف زیرنویس اصلی</translation>
    </message>
    <message>
        <source>Convert All Path</source>
        <translation>تبدیل همهٔ پوشه</translation>
    </message>
    <message>
        <source>فقط برعکس شود</source>
        <translation>فقط برعکس شود</translation>
    </message>
    <message>
        <source>Covert Is Finish</source>
        <translation>تبدیل تمام شد</translation>
    </message>
    <message>
        <source>Covert All Is Finish</source>
        <translation>تبدیل همه تمام شد</translation>
    </message>
    <message>
        <source>The command failed for an unknown reason.</source>
        <translation>فرمان به دلیلی نامعلوم انجام نشد.</translation>
    </message>
    <message>
        <source>Source subtitle file</source>
        <translation>فایل زیرنویس مبدأ</translation>
    </message>
    <message>
        <source>Target file</source>
        <translation>فایل مقصد</translation>
    </message>
    <message>
        <source>Subtitles(*.srt)</source>
        <translation>زیرنویس‌ها(*.srt)</translation>
    </message>
    <message>
        <source>Ticked: the original subtitle is not kept. Unticked: the file being replaced is kept as &lt;file&gt;.bak beside it.</source>
        <translation>تیک‌خورده: زیرنویس اصلی نگه داشته نمی‌شود. بدون تیک: فایلی که جایگزین می‌شود با نام &lt;file&gt;.bak کنار آن نگه داشته می‌شود.</translation>
    </message>
    <message>
        <source>Restore the original (from .bak)</source>
        <translation>بازگرداندن فایل اصلی (از .bak)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already converted. Converting it again would garble it.

Convert it again anyway?</source>
        <translation>«%1» قبلاً تبدیل شده است. تبدیل دوباره آن را به‌هم می‌ریزد.

با این حال دوباره تبدیل شود؟</translation>
    </message>
    <message>
        <source>%1: already converted</source>
        <translation>%1: قبلاً تبدیل شده</translation>
    </message>
    <message>
        <source>These files were left alone:
%1</source>
        <translation>این فایل‌ها دست‌نخورده ماندند:
%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back as it was before the conversion.</source>
        <translation>«%1» به حالت پیش از تبدیل برگشت.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of &quot;%1&quot; looked like timing lines but were not recognised (expected &quot;00:00:01,000 --&gt; 00:00:04,000&quot;); their cues were left out.</source>
        <translation>
            <numerusform>%Ln سطر از «%1» شبیه سطر زمان‌بندی بود ولی شناخته نشد (قالب درست: «00:00:01,000 --&gt; 00:00:04,000»)؛ زیرنویس‌های آن‌ها کنار گذاشته شد.</numerusform>
        </translation>
    </message>
    <message>
        <source>Options…</source>
        <translation>گزینه‌ها…</translation>
    </message>
</context>
</TS>
