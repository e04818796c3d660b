<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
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
</context>
</TS>
